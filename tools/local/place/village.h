#pragma once

#include <vector>

#include "local/place/builder.h"

/// What stands in the valley: a square among houses, a terrace, a jetty, a lookout with a lift, and trees.
namespace local::village {

/// Where players appear, looking along -Z over the square to the lake. Nothing stands in the 40 studs ahead.
inline constexpr Vec3 kSpawn{0, 3.3f, 14};

/// The middle of the lift's floor when it is down.
inline constexpr Vec3 kLiftFoot{25, 0.3f, -31};

/// Where the wind chime hangs, from an arm of the lamp at the end of the jetty.
inline constexpr Vec3 kChime{-1.4f, 7.6f, -75};

/// How far the lift rises, to the lookout's deck just north of it.
inline constexpr float kLiftRise = 20;

/// Adds everything, and answers the id of the lift's platform.
world::part::PartId build(const Builder& build);

/// How far the lift has risen at a time: it waits at either end, and is down for the first seconds.
float lift_height(double seconds);

}  // namespace local::village
