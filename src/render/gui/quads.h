#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "render/gui/rect.h"
#include "render/images/atlas.h"
#include "render/text/font.h"

namespace render::gui {

/// What fills a quad.
enum class Paint : std::uint32_t { Plain, Image, Glyph };

/// One upright piece of the GUI, already clipped, so that all of them go into one draw call.
struct Quad {
    /// In pixels of the target.
    Edges edges;
    /// What lies at those edges, in texels of the image atlas or the font's.
    Edges texels;
    /// The texels that may be sampled. Their neighbours belong to something else.
    Edges limits;
    /// Red, green, blue and straight alpha.
    std::array<std::uint8_t, 4> colour;
    Paint paint;
};

/// The most quads of a frame. What comes after them is not drawn.
inline constexpr std::size_t kMaxQuads = 1 << 18;

/// What the GUI is drawn into.
struct Canvas {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    /// Pixels to a GUI unit.
    float scale = 1;

    bool operator==(const Canvas&) const = default;
};

/// Replaces `quads` with those of the rectangles, edges and baselines on whole pixels. Without a font there
/// is no text, and without an atlas there are no images.
void make_quads(std::span<const Rect> rects, const text::Font* font, const images::Atlas* atlas,
                Canvas canvas, std::vector<Quad>& quads);

}  // namespace render::gui
