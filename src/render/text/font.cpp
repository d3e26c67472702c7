/*
 * Finds glyphs by character and measures text with them. The position of a character in the baked
 * list is the index of its glyph in each face's table, so the list and the tables must keep the
 * same order. Widths are sums of advances in atlas texels, scaled to the text size at the end.
 */
#include "render/text/font.h"

#include <algorithm>
#include <ranges>
#include <string>
#include <utility>

#include "base/utf8.h"

namespace render::text {
namespace {

constexpr char32_t kFirstAscii = U' ';
constexpr char32_t kLastAscii = U'~';
// Has static storage, so `of` can return a reference to it.
constexpr Glyph kNothing{};

}  // namespace

std::u32string_view baked_characters() {
    static const std::u32string characters = [] {
        std::u32string all;
        for (char32_t character = kFirstAscii; character <= kLastAscii; ++character) all += character;
        for (char32_t character = U'\u00A0'; character <= U'ÿ'; ++character) all += character;
        // These must stay in ascending order, or the binary search in `Glyphs::of` misses some of
        // them.
        return all + U"Œœ–—‘’“”•…€™←↑→↓";
    }();
    return characters;
}

const Glyph& Glyphs::of(char32_t character) const {
    // Printable ASCII opens the table, so A is at 65 - 32 = 33 and needs no search.
    if (character >= kFirstAscii && character <= kLastAscii) return table[character - kFirstAscii];
    if (character == U'\t') return table.front();
    if (character == U'\r') return kNothing;

    const std::u32string_view baked = baked_characters();
    const auto found = std::ranges::lower_bound(baked, character);
    if (found == baked.end() || *found != character) return table.back();
    return table[static_cast<std::size_t>(found - baked.begin())];
}

const Glyph& Glyphs::take(std::string_view& text) const {
    const base::utf8::Character first = base::utf8::first(text);
    text.remove_prefix(first.size);
    return of(first.code);
}

float Glyphs::width_of(std::string_view line, float size) const {
    float width = 0;
    while (!line.empty()) width += take(line).advance;
    // An advance of 24 texels at text size 12 is 24 * 12 / 48 = 6.
    return width * size / kBakedSize;
}

Font::Font(base::Bytes atlas, std::array<Glyphs, kFaceCount> faces)
    : atlas_(std::move(atlas)), faces_(std::move(faces)) {}

Extent Font::measure(std::string_view text, float size, Face face) const {
    // Splitting an empty text gives no lines, so the height of its one line is set here.
    Extent extent{0, text.empty() ? size : 0};
    for (const auto line : std::views::split(text, '\n')) {
        extent.width = std::max(extent.width, glyphs(face).width_of(std::string_view(line), size));
        extent.height += size;
    }
    return extent;
}

std::size_t Font::glyph_count() const {
    // `bake_all` gives all faces tables of the same length, so the first stands for the rest.
    return kFaceCount * faces_.front().table.size();
}

const Glyphs& Font::glyphs(Face face) const {
    return faces_[std::to_underlying(face)];
}

}  // namespace render::text
