/*
 * Draws the GUI over the framebuffer that is already bound, in a single instanced call with one
 * instance per quad. `draw` first brings the glyph and image textures up to date, then compares
 * the rects and canvas with those of the last call and makes new quads only if they differ. Each
 * upload sends just what its texture does not hold yet, and the bytes sent are added up in the
 * returned cost.
 */
#include "render/gpu/gui_pass.h"

#include <algorithm>
#include <cstddef>

#include "render/shaders/gui.frag.glsl.h"
#include "render/shaders/gui.vert.glsl.h"
#include "render/text/distance_field.h"

namespace render::gpu {
namespace {

using gui::Quad;

// Separate units keep both textures bound at once, so text and images can share one draw call.
constexpr GLint kGlyphUnit = 0;
constexpr GLint kImageUnit = 1;

// Locations must agree with the inputs of the vertex shader, and types with the fields of `Quad`.
// Colour bytes arrive as 0 to 1, while `paint` stays an integer.
constexpr Attribute kQuadAttributes[] = {
    {0, 4, GL_FLOAT, offsetof(Quad, edges)},
    {1, 4, GL_FLOAT, offsetof(Quad, texels)},
    {2, 4, GL_FLOAT, offsetof(Quad, limits)},
    {3, 4, GL_UNSIGNED_BYTE, offsetof(Quad, colour), Attribute::Read::Normalised},
    {4, 1, GL_UNSIGNED_INT, offsetof(Quad, paint), Attribute::Read::AsInteger},
};

}  // namespace

base::Result<GuiPass> GuiPass::make() {
    return GuiPass(TRY(Program::link({embedded::kGuiVertGlsl}, {embedded::kGuiFragGlsl})));
}

// The uniform is looked up in the member `program_`, because the parameter has been moved from by
// then.
GuiPass::GuiPass(Program program)
    : program_(std::move(program)), target_size_(program_.uniform("u_target_size")) {
    program_.bind_sampler("u_glyphs", kGlyphUnit);
    program_.bind_sampler("u_images", kImageUnit);
    // Needs the program in use, as `bind_sampler` has left it.
    glUniform1f(program_.uniform("u_field_span"), 2 * text::kFieldReach);

    glBindVertexArray(layout_.name());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.name());
    // All attributes advance once per instance, so the four corners of a quad read the same
    // record.
    point_at(kQuadAttributes, sizeof(Quad), 1);
    glBindVertexArray(0);

    for (const Texture* texture : {&glyphs_, &images_}) {
        bind(*texture, GL_TEXTURE_2D, kGlyphUnit);
        // The default filter expects mipmaps, and a texture with only its first level would be
        // incomplete under it.
        set_sampling(GL_TEXTURE_2D, GL_LINEAR, GL_CLAMP_TO_EDGE);
    }
}

GuiPass::Cost GuiPass::draw(std::span<const gui::Rect> rects, const std::shared_ptr<const text::Font>& font,
                            const images::Atlas* atlas, gui::Canvas canvas) {
    if (rects.empty()) return {};
    // Both uploads also bind their textures to their units, even when they send nothing, and the
    // draw below relies on that.
    Cost cost{.uploaded_bytes = upload_font(font) + upload_images(atlas)};
    if (canvas != canvas_ || !std::ranges::equal(rects, rects_)) {
        rects_.assign(rects.begin(), rects.end());
        canvas_ = canvas;
        gui::make_quads(rects, font.get(), atlas, canvas, quads_);
        fill(buffer_, GL_ARRAY_BUFFER, std::as_bytes(std::span(quads_)), GL_DYNAMIC_DRAW);
        cost.uploaded_bytes += quads_.size() * sizeof(Quad);
    }
    if (quads_.empty()) return cost;

    glViewport(0, 0, static_cast<GLsizei>(canvas.width), static_cast<GLsizei>(canvas.height));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Expects colours already multiplied by alpha: half-transparent white is 0.5 in all four
    // channels, and gives 0.5 over black.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    glUniform2f(target_size_, static_cast<float>(canvas.width), static_cast<float>(canvas.height));
    glBindVertexArray(layout_.name());
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(quads_.size()));
    glBindVertexArray(0);
    cost.draw_calls = 1;
    return cost;
}

std::size_t GuiPass::upload_font(const std::shared_ptr<const text::Font>& font) {
    bind(glyphs_, GL_TEXTURE_2D, kGlyphUnit);
    // Compares addresses. Holding on to the old font means that a new one cannot turn up at the
    // same address and pass for it.
    if (font == font_) return 0;
    font_ = font;
    rebuild();
    if (!font) return 0;
    constexpr GLsizei kSide = text::kAtlasSide;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSide, kSide, 0, GL_RED, GL_UNSIGNED_BYTE, font->atlas().data());
    return font->atlas().size();
}

std::size_t GuiPass::upload_images(const images::Atlas* atlas) {
    constexpr GLsizei kSide = images::Atlas::kSide;
    bind(images_, GL_TEXTURE_2D, kImageUnit);
    // No atlas counts as edition 0. In a new edition the regions sent before mean nothing, so
    // counting starts again.
    if (const std::uint64_t edition = atlas ? atlas->edition() : 0; edition != edition_) {
        edition_ = edition;
        regions_ = 0;
        rebuild();
    }
    if (!atlas || regions_ == atlas->filled().size()) return 0;

    // Reserves the whole texture without data before the first region goes in.
    if (regions_ == 0)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    std::size_t bytes = 0;
    // Rows of a region lie a full atlas row apart in memory. The setting affects all later
    // uploads, so it is put back to 0 after the loop.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, kSide);
    // Skips the regions already sent: with 5 sent of 7, only the last two go up.
    for (const auto [x, y, width, height] : atlas->filled().subspan(regions_)) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(x), static_cast<GLint>(y),
                        static_cast<GLsizei>(width), static_cast<GLsizei>(height), GL_RGBA, GL_UNSIGNED_BYTE,
                        &atlas->pixels()[(y * kSide + x) * 4]);
        // Four bytes per pixel: a region of 16 by 8 adds 512.
        bytes += std::size_t{width} * height * 4;
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    regions_ = atlas->filled().size();
    rebuild();
    return bytes;
}

}  // namespace render::gpu
