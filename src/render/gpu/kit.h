#pragma once

#include "render/frame_stats.h"
#include "render/gpu/programs.h"
#include "render/gpu/scenery.h"
#include "render/gpu/uploads.h"

namespace render::gpu {

/// What the passes of a frame share.
struct Kit {
    Budget budget = Budget::of_this_device();
    FrameStats stats;
    Programs programs;
    Scenery scenery{budget};
    /// For shaders that make their vertices from nothing.
    VertexArray no_attributes;

    /// Draws that many squares, each a strip of four vertices, with the program and vertex array in use.
    void draw_squares(std::size_t count) {
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
        ++stats.draw_calls;
    }

    /// Runs the program in use for every pixel.
    void cover() {
        glBindVertexArray(no_attributes.name());
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.draw_calls;
    }
};

}  // namespace render::gpu
