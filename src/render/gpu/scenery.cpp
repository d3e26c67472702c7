/*
 * Turns picture files and encoded bytes into the textures that scenes share. The sky goes up as a
 * cube map, and the others pass through `stack`, which makes one mipmapped array texture with
 * layers of equal size. Loads from files and folders gather their pictures before they touch a
 * texture, so finding nothing leaves the earlier one in place. Patterns and studs start without a
 * texture, and `lacking_` holds their feature bits until a load succeeds. The context must be
 * current for the constructor and for the loads.
 */
#include "render/gpu/scenery.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "base/files.h"
#include "render/images/decode.h"
#include "render/scene/geometry.h"
#include "render/scene/materials.h"

namespace render::gpu {
namespace {

using images::Picture;

constexpr std::uint32_t kLongestSkySide = 2048;
constexpr std::uint32_t kLongestLayerSide = 1024;
// Bounds the memory: a layer of 1024 by 1024 takes 4 MiB, so 64 of them take 256 MiB before
// mipmaps.
constexpr std::size_t kMostRipples = 64;

// In the order of `scene::SpriteKind`.
constexpr std::string_view kSheetFiles[] = {"smoke.png", "fire.png", "sparkles.png"};

// No slope, no change of shade, full gloss.
Picture flat_relief() {
    return {{128, 128, 128, 255}, 1, 1};
}

// White all over, with only the alpha changing from the centre outwards. The alpha is not
// multiplied in here; `stack` does that when asked.
Picture soft_dot() {
    constexpr std::uint32_t kSide = 32;
    Picture dot{base::Bytes(kSide * kSide * 4, 255), kSide, kSide};
    for (std::uint32_t pixel = 0; pixel < kSide * kSide; ++pixel) {
        // The centre of 32 pixels lies between 15 and 16, hence 15.5; this keeps the dot
        // symmetrical.
        const float radius =
            std::hypot(static_cast<float>(pixel % kSide) - 15.5f, static_cast<float>(pixel / kSide) - 15.5f);
        dot.rgba[pixel * 4 + 3] = static_cast<std::uint8_t>(128 * ramp(15, 0, radius));
    }
    return dot;
}

std::optional<Picture> read_picture(const base::Path& file) {
    // A file that is missing, unreadable or undecodable gives the same empty answer, so callers
    // need only one fallback.
    if (!base::is_file(file)) return std::nullopt;
    return TRY_OR(std::nullopt, images::decode_bytes(TRY_OR(std::nullopt, base::read_file(file))));
}

// Replaces a stand-in with a file's picture, and answers 1 if it could.
std::size_t read_into(Picture& layer, const base::Path& file) {
    layer = TRY_OR(0, read_picture(file));
    return 1;
}

}  // namespace

Scenery::Scenery(const Budget& budget) : budget_(budget) {
    load_sky(sky::default_faces());
    // One flat layer, which agrees with the initial `ripple_count_` of 1.
    stack(ripples_, std::array{flat_relief()}, GL_REPEAT);
    stack(sheets_, std::vector(std::size(kSheetFiles), soft_dot()), GL_CLAMP_TO_EDGE, true);
}

void Scenery::load_sky(const sky::Faces& faces) {
    // An empty set of faces still gets a side of 1, since a texture needs at least one texel.
    const std::uint32_t side = std::clamp(faces.size, 1u, kLongestSkySide);
    const auto size = static_cast<GLsizei>(side);
    sky_ = Texture();
    bind(sky_, GL_TEXTURE_CUBE_MAP, kSkyUnit);
    // OpenGL numbers the faces consecutively from +X, so the pictures must come in the order +X,
    // -X, +Y, -Y, +Z, -Z.
    for (GLenum face = 0; face < faces.pictures.size(); ++face) {
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA8, size, size, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, prepared(faces.pictures[face], side, side, false).rgba.data());
    }
    // Only level 0 exists, so the filter must be one that does not ask for mipmaps; otherwise the
    // texture would be incomplete.
    set_sampling(GL_TEXTURE_CUBE_MAP, GL_LINEAR, GL_CLAMP_TO_EDGE);
}

void Scenery::load_bodies(base::ByteView sun, base::ByteView moon) {
    auto first = images::decode_bytes(sun), second = images::decode_bytes(moon);
    // Both or neither: if one picture fails to decode, the earlier pair stays. The sun is layer 0
    // and the moon layer 1.
    if (!first || !second) return;
    stack(bodies_, std::array{*std::move(first), *std::move(second)}, GL_CLAMP_TO_EDGE, true);
    has_bodies_ = true;
}

std::size_t Scenery::load_patterns(const base::Path& folder) {
    std::vector layers(scene::kPatternCount, flat_relief());
    std::size_t found = 0;
    // A layer's index is its `Pattern` value. Layer 0 is given no file and stays flat, as does any
    // pattern whose file is not found.
    for (std::size_t layer = 1; layer < layers.size(); ++layer) {
        found += read_into(layers[layer],
                           folder / (std::string(name_of(static_cast<scene::Pattern>(layer))) + ".png"));
    }
    if (found == 0) return 0;
    stack(patterns_, layers, GL_REPEAT);
    lacking_ &= ~kPatterned;
    return found;
}

std::size_t Scenery::load_ripples(const base::Path& folder) {
    std::vector<Picture> frames;
    for (const base::Path& file : base::list_folder(folder)) {
        // The limit counts decoded frames, not files, so files that are not pictures use up none
        // of it. Frames keep the order in which the folder is listed.
        if (frames.size() == kMostRipples) break;
        if (auto frame = read_picture(file)) frames.push_back(*std::move(frame));
    }
    if (frames.empty()) return 0;
    stack(ripples_, frames, GL_REPEAT);
    return ripple_count_ = frames.size();
}

std::size_t Scenery::load_sheets(const base::Path& folder) {
    std::vector layers(std::size(kSheetFiles), soft_dot());
    std::size_t found = 0;
    for (std::size_t layer = 0; layer < layers.size(); ++layer)
        found += read_into(layers[layer], folder / kSheetFiles[layer]);
    // Once one sheet is found the whole stack is replaced, so a kind missing from this folder goes
    // back to the round dot even if an earlier folder had supplied it.
    if (found > 0) stack(sheets_, layers, GL_CLAMP_TO_EDGE, true);
    return found;
}

// The file holds one square for each marking but the smooth one, from the top down.
std::optional<std::array<std::uint32_t, 2>> Scenery::load_studs(const base::Path& file) {
    const Picture strip = TRY_OR(std::nullopt, read_picture(file));
    // With six markings, for example, a strip 64 wide would have to be 5 × 64 = 320 high.
    if (strip.height != strip.width * (scene::kMarkingCount - 1)) return std::nullopt;
    const std::size_t square = std::size_t{strip.width} * strip.width * 4;
    std::vector layers{flat_relief()};
    // Rows are stored one after another at full width, so a square is one unbroken run of bytes:
    // 64 × 64 × 4 = 16384 for a strip 64 wide. Layer 0 is the smooth marking, so the topmost
    // square becomes layer 1.
    for (std::size_t at = 0; at < strip.rgba.size(); at += square) {
        layers.push_back(
            {base::to_bytes(std::span(strip.rgba).subspan(at, square)), strip.width, strip.width});
    }
    stack(studs_, layers, GL_REPEAT);
    lacking_ &= ~kStudded;
    return std::array{strip.width, strip.height};
}

// `stack` works on the source unit, so a texture that it has replaced reaches its own unit only
// through this call.
void Scenery::bind_all() const {
    bind(sky_, GL_TEXTURE_CUBE_MAP, kSkyUnit);
    bind(bodies_, GL_TEXTURE_2D_ARRAY, kBodyUnit);
    bind(patterns_, GL_TEXTURE_2D_ARRAY, kPatternUnit);
    bind(studs_, GL_TEXTURE_2D_ARRAY, kStudUnit);
    bind(ripples_, GL_TEXTURE_2D_ARRAY, kRippleUnit);
    bind(sheets_, GL_TEXTURE_2D_ARRAY, kSheetUnit);
}

// Every layer takes the size of the widest.
void Scenery::stack(Texture& texture, std::span<const Picture> layers, GLenum wrap, bool premultiply) {
    // `layers` must not be empty, as the widest is dereferenced unchecked. Layers are square, so a
    // picture that is not gets stretched.
    const std::uint32_t side =
        std::min(std::ranges::max_element(layers, {}, &Picture::width)->width, kLongestLayerSide);
    const auto size = static_cast<GLsizei>(side);
    // Storage made by `glTexStorage3D` cannot be resized, so a reload needs a new texture.
    texture = Texture();
    bind(texture, GL_TEXTURE_2D_ARRAY, kSourceUnit);
    // The bit width of the side is the length of the full mipmap chain: 11 levels for 1024, and 1
    // for a single texel.
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, static_cast<GLsizei>(std::bit_width(side)), GL_RGBA8, size, size,
                   static_cast<GLsizei>(layers.size()));
    for (GLint index = 0; const Picture& layer : layers) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, index++, size, size, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        prepared(layer, side, side, premultiply).rgba.data());
    }
    finish_mipmaps(GL_TEXTURE_2D_ARRAY, wrap, budget_);
}

}  // namespace render::gpu
