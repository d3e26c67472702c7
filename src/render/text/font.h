#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "render/images/shelf_packer.h"
#include "render/text/face.h"

namespace render::text {

/// The side of the glyph atlas in texels.
inline constexpr std::uint32_t kAtlasSide = 1024;

/// The text size at which one texel of the atlas is one pixel. A text size is the height of a line.
inline constexpr float kBakedSize = 48;

/// One character of one face. Lengths are in texels, y downwards.
struct Glyph {
    /// Its distance field in the atlas; empty for a blank.
    images::Region region;
    /// The region's top-left corner, from the pen on the baseline.
    float left = 0;
    float top = 0;
    float advance = 0;
    /// The height that this glyph shares with its like (small letters, or capitals and digits). Drawing
    /// stretches it to whole pixels, which keeps small text crisp.
    float body_height = 1;
};

/// The glyphs of one face.
struct Glyphs {
    /// From the top of a line to its baseline, in texels.
    float ascent = 0;
    /// One glyph for each of `baked_characters`, then the placeholder.
    std::vector<Glyph> table;

    /// The character's glyph, or the placeholder. A tab is a space, and a carriage return takes no room.
    const Glyph& of(char32_t character) const;

    /// Removes the first character of a UTF-8 text, which must not be empty, and gives its glyph.
    const Glyph& take(std::string_view& text) const;

    /// The width of one line of UTF-8 text at a text size.
    float width_of(std::string_view line, float size) const;
};

/// The width and height of a text, in the unit of its text size.
struct Extent {
    float width = 0;
    float height = 0;
};

/// The characters that have glyphs, in ascending order.
std::u32string_view baked_characters();

/// The UI font: four faces in one atlas of signed distances, which draws at every size.
class Font {
public:
    Font(base::Bytes atlas, std::array<Glyphs, kFaceCount> faces);

    /// The widest line and the height of all lines; lines break at line feeds only.
    Extent measure(std::string_view text, float size, Face face = Face::Regular) const;

    /// The number of glyphs of all faces together.
    std::size_t glyph_count() const;

    /// The glyphs of a face.
    const Glyphs& glyphs(Face face) const;

    /// `kAtlasSide` rows of `kAtlasSide` bytes, as `distance_field` makes them.
    base::ByteView atlas() const { return atlas_; }

private:
    base::Bytes atlas_;
    std::array<Glyphs, kFaceCount> faces_;
};

}  // namespace render::text
