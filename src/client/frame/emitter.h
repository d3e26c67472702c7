#pragma once

#include <vector>

#include "dod/dom.h"
#include "render/scene/scene.h"
#include "world/math.h"

namespace client::puffs {

/// How the particles of one emitter look.
struct Look {
    render::scene::SpriteKind kind;
    /// Red, green and blue at birth and at death.
    world::math::Vec3 start_colour;
    world::math::Vec3 end_colour;
    float brightness;
    float opacity;
};

/// A Fire, Smoke or Sparkles as it is in one frame. Lengths are in studs, times in seconds, angles in
/// radians.
struct Emitter {
    dod::Id id = 0;
    world::math::Vec3 origin{};
    /// Particles a second.
    float rate;
    float lifetime;
    /// The upward speed.
    float rise;
    /// The greatest sideways speed, as a share of `rise`.
    float spread;
    float start_size;
    /// The change of size in a second.
    float growth;
    /// The fastest turn in a second.
    float spin;
    /// How far from the origin, along each axis, particles are born.
    float half_extent;
    Look look;
};

/// The enabled emitters that are inside a part, in id order. A value that is not finite counts as absent.
std::vector<Emitter> emitters_in(const dod::dom::Dom& dom);

}  // namespace client::puffs
