/*
 * Bakes the outlines of four faces into one atlas of distance fields. It works in two passes:
 * first each face's glyphs are framed and put in their table, while those with strokes are also
 * listed as unplaced; then the whole list is packed and painted. The second pass writes the final
 * regions back through pointers into the tables, so no table may grow or go away in between.
 */
#include "render/text/bake.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "base/files.h"
#include "base/saturate.h"
#include "render/text/distance_field.h"
#include "render/text/outlines.h"

namespace render::text {
namespace {

namespace fs = std::filesystem;

struct FaceSource {
    std::string_view file;
    /// Texels added to every side of a stroke.
    float weight;
};

/// In the order of `Face`. The family has no light cut, so that face is the regular one with thinner strokes.
constexpr std::array<FaceSource, kFaceCount> kSources{{
    {"LiberationSans-Regular.ttf", 0},
    {"LiberationSans-Bold.ttf", 0},
    {"LiberationSans-Regular.ttf", -0.5f},
    {"LiberationSans-Italic.ttf", 0},
}};

/// A glyph that still needs its place in the atlas.
struct Unplaced {
    // Points into a face's table. Until `paint_atlas` places it, its region holds only a width and
    // a height.
    Glyph* glyph;
    std::vector<Edge> edges;
    float weight;
};

std::optional<fs::path> font_file(const fs::path& content, std::string_view name) {
    fs::path path = content / "fonts" / name;
    return base::is_file(path) ? std::optional(std::move(path)) : std::nullopt;
}

/// A hollow box as tall as a capital.
Outline placeholder(float height) {
    Outline box{.edges = {}, .advance = height * 0.85f};
    const auto add_loop = [&](Point a, Point b) {
        box.edges.insert(box.edges.end(),
                         {{a, {b.x, a.y}}, {{b.x, a.y}, b}, {b, {a.x, b.y}}, {{a.x, b.y}, a}});
    };
    // For a height of 100 the stroke is 11 and the advance 85, so the outer box runs from 11 to 74
    // and the hole from 22 to 63.
    const float stroke = height * 0.11f;
    add_loop({stroke, -height}, {box.advance - stroke, 0});
    // Starting at the bottom instead of the top makes this loop run the other way round. The two
    // windings cancel to zero inside it, which leaves the hole.
    add_loop({2 * stroke, -stroke}, {box.advance - 2 * stroke, stroke - height});
    return box;
}

/// The glyph of an outline, with a region of the right size and no place yet.
Glyph frame_outline(const Outline& outline, float body_height) {
    Glyph glyph{.region = {}, .advance = outline.advance, .body_height = std::max(body_height, 1.0f)};
    // A blank such as the space keeps its empty region and takes no room in the atlas.
    if (outline.edges.empty()) return glyph;

    const auto [low, high] = outline.bounds();
    // The margin on each side lets the field fade out inside its own region. A stroke from 2.5 to
    // 20.2 gives a left of -0.5 and a width of 24, which is 23.7 rounded up.
    glyph.left = low.x - kFieldReach;
    glyph.top = low.y - kFieldReach;
    glyph.region.width = base::saturate<std::uint16_t>(std::ceil(high.x + kFieldReach - glyph.left));
    glyph.region.height = base::saturate<std::uint16_t>(std::ceil(high.y + kFieldReach - glyph.top));
    return glyph;
}

void add_face(OutlineReader& reader, float weight, Glyphs& glyphs, std::vector<Unplaced>& unplaced) {
    const auto height_of = [&](char32_t letter) {
        // The baseline is at 0 and y grows downwards, so the top of a letter is negative.
        return -reader.outline(letter).value_or(Outline{}).bounds().first.y;
    };
    const float small_height = height_of(U'x');
    const float capital_height = height_of(U'H');
    const auto add = [&](Outline outline, float body_height) {
        // The frame is taken before the edges are moved away in the next line.
        Glyph& glyph = glyphs.table.emplace_back(frame_outline(outline, body_height));
        if (!outline.edges.empty()) unplaced.push_back({&glyph, std::move(outline.edges), weight});
    };

    glyphs.ascent = reader.ascent();
    glyphs.table.reserve(baked_characters().size() + 1);  // `unplaced` points into the table.
    // The position in this loop becomes the index by which `Glyphs::of` finds the glyph, and the
    // placeholder must come last.
    for (const char32_t character : baked_characters()) {
        // Letters with ascenders, such as b, also get the height of x, so that they are stretched
        // like their neighbours.
        const bool small =
            (character >= U'a' && character <= U'z') || (character >= U'à' && character <= U'ÿ');
        // A character the font lacks still gets an entry, a box, or the indices after it would
        // shift.
        add(reader.outline(character).value_or(placeholder(capital_height)),
            small ? small_height : capital_height);
    }
    add(placeholder(capital_height), capital_height);
}

// Moves the edges in place from the pen's origin to the region's corner, so it may run only once
// for an item.
void paint(Unplaced& item, base::Bytes& atlas) {
    const Glyph& glyph = *item.glyph;
    for (Edge& edge : item.edges) {
        for (Point* end : {&edge.from, &edge.to}) *end = {end->x - glyph.left, end->y - glyph.top};
    }
    const auto [x, y, width, height] = glyph.region;
    const auto field =
        distance_field(item.edges, static_cast<int>(width), static_cast<int>(height), item.weight);
    for (std::size_t row = 0; row < height; ++row) {
        // Row 1 of a region at x 10 and y 2 starts at byte 3 * 1024 + 10 = 3082.
        std::copy_n(&field[row * width], width, &atlas[(y + row) * kAtlasSide + x]);
    }
}

base::Result<base::Bytes> paint_atlas(std::vector<Unplaced> unplaced) {
    // Placing the tallest first puts glyphs of like height on the same shelf and wastes less of
    // the atlas.
    std::ranges::sort(unplaced, std::greater{},
                      [](const Unplaced& item) { return item.glyph->region.height; });
    base::Bytes atlas(std::size_t{kAtlasSide} * kAtlasSide);
    images::ShelfPacker packer(kAtlasSide);
    for (Unplaced& item : unplaced) {
        const auto region = packer.reserve(item.glyph->region.width, item.glyph->region.height);
        if (!region) return base::fail("the glyphs do not fit the atlas");
        item.glyph->region = *region;
        paint(item, atlas);
    }
    return atlas;
}

}  // namespace

std::optional<fs::path> find_font(const fs::path& content) {
    return font_file(content, kSources.front().file);
}

base::Result<Font> bake_all(const fs::path& content) {
    const auto regular = find_font(content);
    if (!regular) return base::fail("no font under " + content.string());

    std::array<Glyphs, kFaceCount> faces;
    std::vector<Unplaced> unplaced;
    for (std::size_t face = 0; face < kFaceCount; ++face) {
        const fs::path file = font_file(content, kSources[face].file).value_or(*regular);
        OutlineReader reader = TRY(OutlineReader::open(file, kBakedSize));
        add_face(reader, kSources[face].weight, faces[face], unplaced);
    }
    // Must finish before the faces are handed over, since it fills in their regions.
    base::Bytes atlas = TRY(paint_atlas(std::move(unplaced)));
    return Font(std::move(atlas), std::move(faces));
}

}  // namespace render::text
