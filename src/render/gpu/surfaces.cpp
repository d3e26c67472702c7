/*
 * Keeps the storage behind framebuffers in step with the size asked for, and moves pixels between
 * them. Drawing into a surface binds it and sets the viewport every time, but reallocates only
 * when the size or sample count differs from the last. The world's samples reach a readable
 * texture through `SampledSurface::resolve`, which ends with the destination bound for drawing.
 */
#include "render/gpu/surfaces.h"

#include <utility>

namespace render::gpu {

void Surface::draw_into(Extent extent) {
    gpu::draw_into(framebuffer(), extent);
    // Stores the new size and compares the old one in a single step.
    if (std::exchange(extent_, extent) == extent) return;

    const bool is_depth = kind_ == Kind::Depth;
    // Storage from `glTexStorage2D` is immutable, so another size needs another texture.
    texture_ = Texture();
    read_at(0);
    glTexStorage2D(GL_TEXTURE_2D, 1, is_depth ? GL_DEPTH_COMPONENT32F : GL_RGBA8, extent.width,
                   extent.height);
    set_sampling(GL_TEXTURE_2D, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Makes a shadow sampler return the outcome of a depth comparison instead of the depth.
    if (is_depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // Leaves the texture off unit 0, since sampling a texture while drawing into it is undefined.
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, is_depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_2D, texture_.name(), 0);
}

void SampledSurface::draw_into(Extent extent, GLsizei samples) {
    gpu::draw_into(framebuffer_.name(), extent);
    if (extent == extent_ && samples == samples_) return;
    extent_ = extent;
    samples_ = samples;

    // Renderbuffers, unlike immutable textures, can be given new storage under the same name.
    const auto attach = [&](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, extent.width, extent.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.name());
    };
    attach(colour_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void SampledSurface::resolve(Surface& destination) {
    destination.draw_into(extent_);
    copy(framebuffer_.name(), destination.framebuffer(), extent_);
    constexpr GLenum kSpent[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    // `copy` has left the sampled framebuffer bound for reading, so this discards its contents and
    // not the destination's.
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, std::size(kSpent), kSpent);
}

void draw_into(GLuint framebuffer, Extent extent) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, extent.width, extent.height);
}

void copy(GLuint from, GLuint to, Extent extent) {
    draw_into(to, extent);
    // Must follow `draw_into`, which binds its framebuffer for reading as well as drawing.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBlitFramebuffer(0, 0, extent.width, extent.height, 0, 0, extent.width, extent.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace render::gpu
