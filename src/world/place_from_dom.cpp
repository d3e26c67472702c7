/*
 * Builds a simulated world from an instance tree in one pass over the ids, choosing a reader by
 * class name. Parts and terrain blocks go into the space, while Workspace, Lighting, Sky and
 * SpawnLocation instances fill the settings. Only parts made from part instances get an entry in
 * the sources, and the terrain limit relies on that.
 */
#include "world/place.h"
#include "world/property.h"
#include "world/terrain.h"

namespace world::place {
namespace {

using dod::dom::Dom;
using dod::dom::Instance;
using property::flag;
using property::integer;
using property::number;

constexpr math::Vec3 kSpawnLift{0, 7, 0};

// A missing property gives the default, not the value of an earlier Workspace, so the last
// Workspace in id order decides all three settings.
void read_workspace(const Instance& workspace, Settings& settings) {
    const Settings defaults;
    settings.gravity = number(workspace.get("Gravity"_name)).value_or(defaults.gravity);
    settings.filtering_enabled =
        flag(workspace.get("FilteringEnabled"_name)).value_or(defaults.filtering_enabled);
    settings.fall_height =
        number(workspace.get("FallenPartsDestroyHeight"_name)).value_or(defaults.fall_height);
}

spawner::Spawn read_spawn(const Dom& dom, dod::Id id) {
    const Instance& instance = dom.get(id);
    const dod::types::CFrame frame = read_frame(instance);
    spawner::Spawn spawn{dom.name(id), property::to_vec3(frame.position), {frame.rotation}};
    spawn.team_colour = integer(instance.get_any({"TeamColor"_name, "TeamColorValue"_name})).value_or(0);
    if (const auto seconds = integer(instance.get("Duration"_name))) {
        // Going through a signed 32-bit integer restores the sign: 0xFFFFFFFF becomes -1, not
        // about 4.29 billion.
        spawn.duration = static_cast<float>(static_cast<std::int32_t>(*seconds));
    }
    spawn.enabled = flag(instance.get("Enabled"_name)).value_or(spawn.enabled);
    spawn.neutral = flag(instance.get("Neutral"_name)).value_or(spawn.neutral);
    spawn.allow_team_change =
        flag(instance.get("AllowTeamChangeOnTouch"_name)).value_or(spawn.allow_team_change);
    return spawn;
}

void add_terrain(const Instance& instance, TrackedWorld& world) {
    const auto grid = property::bytes(instance.get("SmoothGrid"_name));
    if (!grid) return;
    const auto chunks = terrain::decode(*grid);
    if (!chunks) return;
    // A place may hold any number of Terrain instances, so they share one limit.
    const std::size_t used = world.space.parts().size() - world.sources.size();
    // Parts without a source are terrain blocks, so 120 parts and 100 sources mean that 20 blocks
    // are already used. Adding a part without its source would shrink the terrain's allowance.
    for (const part::Part& block : terrain::collision_parts(*chunks, terrain::kMaxCollisionParts - used)) {
        world.space.insert(block);
    }
}

void add_part(const Dom& dom, dod::Id id, TrackedWorld& world) {
    const Instance& instance = dom.get(id);
    // Spawns are read before the storage test, so a SpawnLocation in a storage service still
    // counts as a spawn although it adds no part.
    if (instance.class_name == "SpawnLocation"_name) {
        world.settings.spawns.push_back(read_spawn(dom, id));
        world.settings.spawn_point = world.settings.spawns.back().position + kSpawnLift;
    }
    if (kept_out_of_the_world(dom, id)) return;
    world.sources.push_back({world.space.insert(read_part(instance)), id});
}

}  // namespace

World from_dom(const Dom& dom) {
    // The conversion keeps the World base and drops the sources.
    return from_dom_tracked(dom);
}

TrackedWorld from_dom_tracked(const Dom& dom) {
    TrackedWorld world;
    for (dod::Id id = 0; id < dom.size(); ++id) {
        const Instance& instance = dom.get(id);
        if (instance.destroyed) continue;
        if (is_part_class(instance.class_name)) {
            add_part(dom, id, world);
        } else if (instance.class_name == "Terrain"_name) {
            add_terrain(instance, world);
        } else if (instance.class_name == "Workspace"_name) {
            read_workspace(instance, world.settings);
        } else if (instance.class_name == "Lighting"_name) {
            // The cast assigns only the Lighting base, so spawns, gravity and the other settings
            // already read survive in whatever order the instances come.
            static_cast<Lighting&>(world.settings) = read_lighting(instance);
        } else if (instance.class_name == "Sky"_name) {
            world.settings.has_sky = true;
        }
    }
    return world;
}

}  // namespace world::place
