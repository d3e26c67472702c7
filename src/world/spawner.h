#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "world/math.h"

namespace world::spawner {

/// One place where players may appear.
struct Spawn {
    std::string name = "SpawnLocation";
    math::Vec3 position{};
    math::Basis rotation{};
    /// A VazozIdoda number.
    std::uint32_t team_colour = 0;
    /// Seconds.
    float duration = 10;
    bool enabled = true;
    /// Whether players of any team, or of none, may use it.
    bool neutral = true;
    bool allow_team_change = false;

    /// The yaw, in degrees, of a player who appears here.
    float facing() const { return rotation.yaw(); }

    bool operator==(const Spawn&) const = default;
};

/// Among the spawns open to a player, the first of the preferred name, else the one that `random` selects.
/// Null when none is open. An empty name prefers none, and team colour 0 counts as no team.
const Spawn* pick(std::span<const Spawn> spawns, bool has_team, std::uint32_t team_colour,
                  std::string_view preferred_name, std::uint64_t random);

}  // namespace world::spawner
