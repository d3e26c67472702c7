/*
 * Turns a frame's scene, a camera and a picture size into the numbers that the shaders read, and
 * into volumes that tell what the camera and each shadow cascade cover. The constructor fills in
 * camera, daylight and fog. Fitting the shadows is a separate step that must follow it, since it
 * starts from the eye, the view direction and the light direction already held in the uniforms.
 * Projections take positions relative to the eye, which keeps their numbers small far from the
 * origin.
 */
#include "render/gpu/view.h"

#include <cmath>

#include "render/scene/geometry.h"

namespace render::gpu {
namespace {

using world::math::clamp;
using world::math::Vec3;

// Studs from the middle of each cascade to its edge, and along the light to either end of both.
constexpr std::array<float, kCascades> kCascadeReach = {40, 200};
constexpr float kCascadeDepth = 1000;

// The shaders' stand-in for undoing the screen's gamma.
Vec3 linear(Rgba colour) {
    return times(vector_of(colour), vector_of(colour));
}

// The half extents in camera_right.w and camera_up.w must be set first, as the rows divide by
// them. The last row gives the depth, so after the division by it a point at the near distance
// lands on -1 and one at the far distance on 1.
Matrix perspective(const FrameUniforms& frame, float near, float far) {
    const Vec3 forward = frame.camera_forward.xyz;
    return {{{frame.camera_right.xyz / frame.camera_right.w},
             {frame.camera_up.xyz / frame.camera_up.w},
             {forward * ((far + near) / (far - near)), -2 * far * near / (far - near)},
             {forward}}};
}

void set_camera(FrameUniforms& frame, const scene::Camera& camera, Extent extent) {
    const scene::Camera::Axes axes = camera.axes();
    const float aspect = static_cast<float>(extent.width) / static_cast<float>(extent.height);
    frame.eye.xyz = camera.eye.clamp(Vec3::splat(-1e9f), Vec3::splat(1e9f));
    frame.camera_right = {axes.right, camera.half_height() * aspect};
    frame.camera_up = {axes.up, camera.half_height()};
    frame.camera_forward.xyz = axes.forward;
    const float near = clamp(camera.near, 1e-3f, 1e6f);
    // Keeping far at least 1% beyond near stops perspective from dividing by zero.
    frame.view_projection = perspective(frame, near, clamp(camera.far, near * 1.01f, 1e9f));
}

void set_daylight(FrameUniforms& frame, const scene::Lighting& lighting) {
    Vec3 sun = lighting.sun_direction.direction_or_zero();
    if (!sun.is_finite() || sun == Vec3{}) sun = scene::Lighting().sun_direction;
    const float night = ramp(0.08f, -0.2f, sun.y);
    const float dusk = ramp(0.35f, 0.02f, sun.y) * ramp(-0.25f, -0.02f, sun.y);

    // The sun has gone out by the time that the moon takes over, so shadows never jump.
    const bool is_day = sun.y > -0.04f;
    const Vec3 sunlight = blend({1, 0.94f, 0.82f}, {1.25f, 0.62f, 0.26f}, dusk) * ramp(-0.04f, 0.08f, sun.y);
    const Vec3 moonlight = Vec3{0.07f, 0.10f, 0.17f} * ramp(-0.04f, -0.25f, sun.y);
    const float brightness = clamp(lighting.brightness, 0, 4);
    // Brightness has diminishing returns: 1 gives 0.9, and 4 gives 3.6 / 1.9, about 1.9.
    const float strength = 0.9f * brightness / (0.7f + 0.3f * brightness);
    // This is zero at a sun height of -0.04, where to_light flips from sun to moon, so the colour
    // shifts fade out before the flip and cannot jump with it.
    const float presence = ramp(0, 0.1f, std::abs(sun.y + 0.04f)) * (1 - 0.7f * night);
    frame.to_sun = {sun, night};
    // Light that only grazed the ground would leave it dull, and stretch shadows past what the map holds.
    const Vec3 body = is_day ? sun : -sun;
    frame.to_light.xyz = (body + world::math::kUp * (0.22f * ramp(0.5f, 0, body.y))).direction_or_zero();
    frame.direct_light.xyz =
        ((is_day ? sunlight : moonlight) + linear(lighting.colour_shift_top) * (0.6f * presence)) * strength;
    frame.back_light.xyz = linear(lighting.colour_shift_bottom) * (0.5f * presence * strength);

    const Vec3 sky_hue =
        blend(blend({0.92f, 1.06f, 1.36f}, {0.9f, 0.72f, 0.85f}, dusk), {0.08f, 0.13f, 0.34f}, night);
    const Vec3 ambient = linear(lighting.ambient) * (1 - 0.55f * night);
    const Vec3 outdoors = times(linear(lighting.outdoor_ambient), sky_hue);
    frame.sky_light.xyz = ambient * 0.55f + outdoors;
    frame.ground_light.xyz = ambient * 0.8f + outdoors * 0.25f;

    frame.sky_tint = {blend(blend({1, 1, 1}, {0.86f, 0.68f, 0.72f}, dusk), {0.06f, 0.08f, 0.16f}, night),
                      lighting.no_sky ? 0.0f : 1.0f};
    frame.dusk_glow = {{1, 0.6f, 0.32f}, dusk};
    frame.camera_forward.w = clamp(lighting.geographic_latitude, -360, 360) * world::math::kRadiansPerDegree;
}

void set_fog(FrameUniforms& frame, const scene::Lighting& lighting) {
    const float end = std::isnan(lighting.fog_end) ? 1e9f : clamp(lighting.fog_end, 0, 1e9f);
    // The start never passes the end, so the width below is not negative.
    const float start =
        std::fmin(clamp(std::isnan(lighting.fog_start) ? 0 : lighting.fog_start, -1e9f, 1e9f), end);
    // Fog that ends at 20,000 studs leaves the sky alone, and fog that ends at 50 hides most of it.
    frame.fog_colour = {vector_of(lighting.fog_colour),
                        clamp(std::log(20000 / (end + 1)) / std::log(400.0f), 0, 1.5f)};
    // The shader gets the reciprocal of the fog's width. The floor of 0.001 keeps it finite when
    // start and end meet.
    frame.fog_range.xyz = {start, 1 / std::fmax(end - start, 1e-3f), 0};
}

// One row of a cascade's projection. Moving it by whole texels only keeps the edges of shadows still.
Vec4 snapped_row(Vec3 axis, Vec3 eye, Vec3 ahead, float reach, int side) {
    const double texel = 2.0 * reach / side;
    // Doubles, because the eye may be as far out as 1e9, where a float could no longer tell one
    // texel from the next.
    const double at_eye = double{axis.x} * eye.x + double{axis.y} * eye.y + double{axis.z} * eye.z;
    // The middle is rounded in world coordinates, not relative to the eye, so the grid of texels
    // stays put while the camera moves. With a reach of 40 and 2048 texels, it moves in steps of
    // about 0.039 studs.
    const double middle = std::round((at_eye + axis.dot(ahead)) / texel) * texel;
    return {axis / reach, static_cast<float>((at_eye - middle) / reach)};
}

}  // namespace

View::View(const scene::Frame& frame, const scene::Camera& camera, Extent extent) : extent(extent) {
    set_camera(uniforms, camera, extent);
    set_daylight(uniforms, frame.scene.lighting);
    set_fog(uniforms, frame.scene.lighting);
    // Wrapping each hour keeps the fractions of a second precise in a float: 3700 becomes 100.
    uniforms.eye.w = std::isfinite(frame.time) ? std::fmod(frame.time, 3600.0f) : 0;
    uniforms.switches.xyz.x = frame.scene.outlines && frame.scene.lighting.outlines;
    visible = Volume(uniforms.view_projection, eye());
}

void View::fit_shadows(int side, float nearest_caster) {
    // Growth goes in powers of two, so the shadows change size seldom. A nearest caster at 100
    // studs gives 2.5, rounded up to 4, for reaches of 160 and 800; anything within 40 leaves them
    // as they are.
    const float growth = std::exp2(std::ceil(std::log2(clamp(nearest_caster / kCascadeReach[0], 1, 64))));
    const scene::Camera::Axes light =
        scene::Camera{.target = -uniforms.to_light.xyz, .up = {0.05f, 0.02f, -1}}.axes();
    std::array<float, kCascades> texels{};
    for (std::size_t index = 0; index < kCascades; ++index) {
        const float reach = kCascadeReach[index] * growth;
        const float depth = kCascadeDepth * growth;
        // Centred ahead of the eye, a reach of 40 covers from 10 studs behind it to 70 ahead when
        // the light falls across the view.
        const Vec3 ahead = uniforms.camera_forward.xyz * (reach * 0.75f);
        uniforms.to_cascade[index] = {snapped_row(light.right, eye(), ahead, reach, side),
                                      snapped_row(light.up, eye(), ahead, reach, side),
                                      {light.forward / depth, -light.forward.dot(ahead) / depth},
                                      {{}, 1}};
        cascades[index] = Volume(uniforms.to_cascade[index], eye());
        texels[index] = 2 * reach / static_cast<float>(side);
    }
    // The horizontal half is there because the map is two cascades wide. The last two values are
    // the width of a texel in studs, one for each cascade.
    uniforms.shadow_texel = {{0.5f / static_cast<float>(side), 1 / static_cast<float>(side), texels[0]},
                             texels[1]};
}

}  // namespace render::gpu
