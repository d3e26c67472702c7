#pragma once

#include <span>

#include "render/gpu/gl.h"
#include "render/gpu/view.h"

namespace render::gpu {

/// The lamps that shine in a frame, and for each tile of the screen which of them can reach it.
class Lamps {
public:
    Lamps();

    /// Uploads and binds the nearest lamps that the view can see. False when there are none.
    bool prepare(std::span<const scene::Lamp> lamps, View& view);

private:
    Buffer records_;
    Texture tiles_;
};

}  // namespace render::gpu
