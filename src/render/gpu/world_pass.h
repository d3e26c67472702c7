#pragma once

#include "render/gpu/geometry_pass.h"
#include "render/gpu/kit.h"
#include "render/gpu/lamps.h"
#include "render/gpu/sprite_pass.h"
#include "render/gpu/surfaces.h"

namespace render::gpu {

/// Draws the shadow map, and then all of the world.
class WorldPass {
public:
    explicit WorldPass(Kit& kit) : kit_(kit), geometry_(kit), sprites_(kit) {}

    /// Makes the buffers for pictures of that size.
    void reserve(Extent extent, GLsizei samples) { samples_.draw_into(extent, samples); }

    /// Leaves the picture in `destination`, with depth test, culling and blending off.
    void draw(const scene::Frame& frame, const scene::Camera& camera, Extent extent, GLsizei samples,
              Surface& destination);

private:
    void draw_shadows(const View& view);
    void draw_sky(const scene::Scene& scene, const View& view);

    Kit& kit_;
    GeometryPass geometry_;
    SpritePass sprites_;
    Lamps lamps_;
    Buffer uniforms_;
    Surface shadow_map_{Surface::Kind::Depth};
    SampledSurface samples_;
};

}  // namespace render::gpu
