/*
 * Picks a spawn in one pass, filtering before it compares names, so a preferred name cannot open a
 * disabled spawn.
 */
#include "world/spawner.h"

#include <vector>

namespace world::spawner {

const Spawn* pick(std::span<const Spawn> spawns, bool has_team, std::uint32_t team_colour,
                  std::string_view preferred_name, std::uint64_t random) {
    const bool in_team = has_team && team_colour != 0;
    std::vector<const Spawn*> open;
    for (const Spawn& spawn : spawns) {
        if (!spawn.enabled || !(spawn.neutral || (in_team && spawn.team_colour == team_colour))) continue;
        if (!preferred_name.empty() && spawn.name == preferred_name) return &spawn;
        open.push_back(&spawn);
    }
    // With three open spawns, a random of 7 selects index 1.
    return open.empty() ? nullptr : open[random % open.size()];
}

}  // namespace world::spawner
