#pragma once

#include <array>

#include "render/gpu/volume.h"
#include "render/scene/camera.h"
#include "render/scene/scene.h"

namespace render::gpu {

/// How many shadow maps share the view between them, the finest first.
inline constexpr std::size_t kCascades = 2;

/// A width and a height in pixels.
struct Extent {
    int width = 0;
    int height = 0;

    bool operator==(const Extent&) const = default;
};

/// What every world shader knows of the frame. Mirrors frame.glsl, which says what the fields hold.
struct FrameUniforms {
    Matrix view_projection;
    std::array<Matrix, kCascades> to_cascade;
    Vec4 eye;
    Vec4 camera_right;
    Vec4 camera_up;
    Vec4 camera_forward;
    Vec4 to_light;
    Vec4 to_sun;
    Vec4 direct_light;
    Vec4 back_light;
    Vec4 sky_light;
    Vec4 ground_light;
    Vec4 sky_tint;
    Vec4 dusk_glow;
    Vec4 fog_colour;
    Vec4 fog_range;
    Vec4 shadow_texel;
    Vec4 switches;
};

/// A frame as seen by one camera. Whatever numbers the frame and the camera hold, these are finite.
struct View {
    View(const scene::Frame& frame, const scene::Camera& camera, Extent extent);

    /// Aims the cascades, of that many texels each way. They grow when the nearest caster is far away.
    void fit_shadows(int side, float nearest_caster);

    /// Where the camera is.
    world::math::Vec3 eye() const { return uniforms.eye.xyz; }

    Extent extent;
    FrameUniforms uniforms{};
    Volume visible;
    std::array<Volume, kCascades> cascades;
};

}  // namespace render::gpu
