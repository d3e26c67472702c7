/*
 * Draws one frame of the world: the shadow map first, then opaque things, sky, decals, water,
 * translucent things and sprites into a multisampled surface, which is resolved into the
 * destination at the end. One view supplies the camera, light and cascades to each stage, and its
 * uniforms are uploaded once, before the first draw. Depth is written only by the opaque stage, so
 * the later stages are tested against it but do not hide each other.
 */
#include "render/gpu/world_pass.h"

#include <algorithm>
#include <cmath>

namespace render::gpu {
namespace {

constexpr std::uint32_t kMostStars = 5000;

// The size is an angle across the whole disc, so 60 degrees, the most allowed, gives tan 30, about
// 0.58.
float half_size_of(float degrees) {
    return std::tan(world::math::clamp(degrees, 0, 60) / 2 * world::math::kRadiansPerDegree);
}

void begin_opaque() {
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
}

// Colours are premultiplied, so one function both covers and adds.
void begin_blending() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

void WorldPass::draw(const scene::Frame& frame, const scene::Camera& camera, Extent extent, GLsizei samples,
                     Surface& destination) {
    const scene::Scene& scene = frame.scene;
    geometry_.follow(frame);

    View view(frame, camera, extent);
    view.uniforms.switches.w = static_cast<float>(kit_.scenery.ripple_count());
    const bool has_shadows = scene.shadows && scene.lighting.global_shadows;
    if (has_shadows) view.fit_shadows(kit_.budget.shadow_side, geometry_.distance_from(view.eye()));
    const Features lighting = (has_shadows ? kShadows : 0) | (lamps_.prepare(scene.lamps, view) ? kLamps : 0);
    // The upload must come after the ripple count and fit_shadows, which still change the
    // uniforms.
    fill(uniforms_, GL_UNIFORM_BUFFER, std::as_bytes(std::span(&view.uniforms, 1)), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBlock, uniforms_.name());

    // Must precede both depth clears, because glClear obeys the depth mask, and the previous draw
    // left it off.
    begin_opaque();
    if (has_shadows) draw_shadows(view);
    // Must follow the shadows, which draw into a surface of their own; the clear below is meant
    // for this one.
    reserve(extent, samples);
    kit_.scenery.bind_all();
    const world::math::Vec3 fog = view.uniforms.fog_colour.xyz;
    glClearColor(fog.x, fog.y, fog.z, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    geometry_.draw(Stage::Opaque, view, lighting);

    glDepthMask(GL_FALSE);
    if (!scene.lighting.no_sky) draw_sky(scene, view);
    begin_blending();
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls decals slightly towards the viewer, so that they win the depth test against the
    // surface they lie on.
    glPolygonOffset(-0.25f, -2);
    geometry_.draw(Stage::Decal, view, lighting);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Water is seen from below too.
    glDisable(GL_CULL_FACE);
    geometry_.draw(Stage::Water, view, lighting);
    glEnable(GL_CULL_FACE);
    geometry_.draw(Stage::Translucent, view, lighting);
    sprites_.draw(scene.sprites, view);

    for (const GLenum state : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST}) glDisable(state);
    samples_.resolve(destination);
}

// The cascades lie side by side in one map.
void WorldPass::draw_shadows(const View& view) {
    const GLsizei side = kit_.budget.shadow_side;
    shadow_map_.draw_into({side * static_cast<GLsizei>(kCascades), side});
    glClear(GL_DEPTH_BUFFER_BIT);
    for (std::size_t cascade = 0; cascade < kCascades; ++cascade) {
        // With a side of 2048 the map is 4096 wide, and the second cascade starts at 2048.
        glViewport(side * static_cast<GLint>(cascade), 0, side, side);
        geometry_.draw_casters(view, cascade);
    }
    shadow_map_.read_at(kShadowUnit);
}

// It comes after the opaque things, so that only the pixels which they leave are shaded.
void WorldPass::draw_sky(const scene::Scene& scene, const View& view) {
    if (kit_.programs.use(Shader::Sky)) kit_.cover();
    if (!scene.sky.celestial_bodies) return;

    begin_blending();
    // Holds the night value from set_daylight, which leaves zero while the sun stands high.
    const bool is_dark = view.uniforms.to_sun.w > 0;
    if (is_dark && kit_.programs.use(Shader::Stars))
        kit_.draw_squares(std::min(scene.sky.star_count, kMostStars));
    if (!kit_.scenery.has_bodies()) return;
    if (const Program* program = kit_.programs.use(Shader::Bodies)) {
        glUniform2f(program->uniform("half_sizes"), half_size_of(scene.sky.sun_size),
                    half_size_of(scene.sky.moon_size));
        kit_.draw_squares(2);
    }
}

}  // namespace render::gpu
