#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/result.h"
#include "render/gpu/gl.h"
#include "render/gui/quads.h"

namespace render::gpu {

/// Draws GUI rectangles in one call. It keeps its quads while the rectangles stay the same, and uploads only
/// the images that are new.
class GuiPass {
public:
    /// What one `draw` took.
    struct Cost {
        std::size_t draw_calls = 0;
        std::size_t uploaded_bytes = 0;
    };

    /// Needs a current context.
    static base::Result<GuiPass> make();

    /// Blends the rectangles over the bound framebuffer, the GUI's top at the top of clip space. The font and
    /// the atlas may be null. It sets the viewport, and leaves blending on and the depth test and culling
    /// off.
    Cost draw(std::span<const gui::Rect> rects, const std::shared_ptr<const text::Font>& font,
              const images::Atlas* atlas, gui::Canvas canvas);

    /// Drops the kept quads, so that the next `draw` makes them anew.
    void rebuild() { rects_.clear(); }

private:
    explicit GuiPass(Program program);

    std::size_t upload_font(const std::shared_ptr<const text::Font>& font);
    std::size_t upload_images(const images::Atlas* atlas);

    Program program_;
    GLint target_size_;
    VertexArray layout_;
    Buffer buffer_;
    Texture glyphs_;
    Texture images_;

    // What the buffer and the textures hold.
    std::vector<gui::Rect> rects_;
    std::vector<gui::Quad> quads_;
    gui::Canvas canvas_;
    std::shared_ptr<const text::Font> font_;
    std::uint64_t edition_ = 0;
    std::size_t regions_ = 0;
};

}  // namespace render::gpu
