#pragma once

#include <cstddef>

namespace render {

/// What drawing one frame took.
struct FrameStats {
    /// World and GUI together.
    std::size_t draw_calls = 0;
    /// Bytes of the world's meshes and instance records that were sent to the driver.
    std::size_t geometry_bytes = 0;
    /// Bytes of the mesh draws' textures that were sent to the driver.
    std::size_t texture_bytes = 0;
};

}  // namespace render
