#pragma once

#include "render/gpu/gl.h"
#include "render/gpu/view.h"

// What is drawn into. Each is made anew when it is asked for another size.
namespace render::gpu {

/// A texture to draw into and then read.
class Surface {
public:
    /// One of colours, or one of depths that is read by comparing.
    enum class Kind : bool { Colour, Depth };

    Surface() = default;
    explicit Surface(Kind kind) : kind_(kind) {}

    /// Makes it what is drawn into, all of it, at that size.
    void draw_into(Extent extent);

    /// Binds its texture to a unit.
    void read_at(GLint unit) const { bind(texture_, GL_TEXTURE_2D, unit); }

    GLuint framebuffer() const { return framebuffer_.name(); }

private:
    Kind kind_ = Kind::Colour;
    Extent extent_;
    Texture texture_;
    Framebuffer framebuffer_;
};

/// The colour and depth samples of the world pass.
class SampledSurface {
public:
    /// Makes it what is drawn into, all of it, at that size.
    void draw_into(Extent extent, GLsizei samples);

    /// Averages the samples into a surface, and lets the driver forget them.
    void resolve(Surface& destination);

private:
    Extent extent_;
    GLsizei samples_ = 0;
    Renderbuffer colour_;
    Renderbuffer depth_;
    Framebuffer framebuffer_;
};

/// Makes a framebuffer what is drawn into, up to that size.
void draw_into(GLuint framebuffer, Extent extent);

/// Copies one framebuffer's colours to another of the same size, which is left as what is drawn into.
void copy(GLuint from, GLuint to, Extent extent);

}  // namespace render::gpu
