#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "render/colour.h"
#include "render/gui/rect.h"
#include "render/scene/lighting.h"
#include "render/scene/parts.h"
#include "render/scene/tracked.h"
#include "world/math.h"
#include "world/part.h"

namespace dod::dom {
class Dom;
}
namespace render::content {
class Resolver;
}
namespace world::space {
class Space;
}

namespace render::scene {

/// How many of a scene's lamps shine: those in view that are nearest to the eye.
inline constexpr std::size_t kMaxLamps = 64;

/// One box. It is not drawn, picked or measured while it holds a number that is not finite.
struct Solid {
    Rgba colour;
    /// The instance that it shows; 0 for a part from the server.
    std::uint32_t id = 0;
    world::math::Vec3 position;
    world::math::Basis rotation;
    world::math::Vec3 size{1, 1, 1};
    /// How much of the sky it mirrors, from 0 to 1.
    float reflectance = 0;
    /// The SurfaceType of the sides Right, Top, Back, Left, Bottom and Front.
    std::array<std::uint8_t, 6> surfaces{};
    std::uint16_t material = 256;

    /// The box of a simulated part, with the part's id.
    static Solid of(const world::part::Part& part);

    /// Whether it is anywhere at all.
    bool is_finite() const { return position.is_finite() && size.is_finite() && rotation.is_finite(); }
};

/// The particle sheet that a sprite shows.
enum class SpriteKind : std::uint8_t { Smoke, Fire, Sparkles };

/// One particle: a square that faces the camera.
struct Sprite {
    world::math::Vec3 position;
    /// The side, in studs.
    float size = 1;
    /// Radians, counter-clockwise.
    float angle = 0;
    /// Smoke covers what is behind it by its alpha. Fire and sparkles add their colour, which may exceed 1.
    Rgba colour;
    SpriteKind kind = SpriteKind::Smoke;
};

/// What a frame draws. Keep one scene and edit it: the renderer then uploads only what changed.
struct Scene {
    Tracked<Solid> solids;
    Tracked<parts::MeshDraw> meshes;
    std::vector<Lamp> lamps;
    std::vector<Sprite> sprites;
    std::vector<gui::Rect> gui;
    Lighting lighting;
    SkyParameters sky;
    Effects effects;
    /// Seconds; moves the water.
    float time = 0;
    /// Shadows show when this and the lighting's `global_shadows` are both set.
    bool shadows = true;
    /// Outlines show when this and the lighting's `outlines` are both set.
    bool outlines = true;

    /// Everything that a tree shows: lighting, sky, effects, parts, decals, lamps and terrain.
    static Scene from_dom_in(const dod::dom::Dom& dom, const content::Resolver& resolver);

    /// One solid, with the part's id, for each part of the space that can be seen.
    static Scene from_space(const world::space::Space& space);

    /// The box around all solids. Always finite, and a point at the origin when there are none.
    world::math::Box bounds() const;

    /// The id of the nearest solid that a ray meets.
    std::optional<std::uint32_t> pick(world::math::Vec3 origin, world::math::Vec3 direction) const;

    /// How many different pictures the mesh draws show.
    std::size_t texture_count() const;
};

/// One picture's worth of scenes, none of them copied. They must outlive the call that draws them.
struct Frame {
    /// A frame of one scene, at that scene's time.
    Frame(const Scene& main) : scene(main), time(main.time) {}

    /// Adds another scene's solids and mesh draws; nothing else of it is used.
    void graft(const Scene& other) { grafts.push_back(&other); }

    const Scene& scene;
    std::vector<const Scene*> grafts;
    /// Seconds; takes the place of the scene's time.
    float time;
};

}  // namespace render::scene
