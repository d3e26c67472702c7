#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "dod/dom.h"
#include "world/math.h"
#include "world/part.h"
#include "world/space.h"
#include "world/spawner.h"

/// Converts between an instance tree and a simulated world. Nothing here fails: a property that is missing or
/// of the wrong kind gives its default.
namespace world::place {

/// The value of a ball's "shape" property.
inline constexpr std::uint32_t kBallPartType = 0;
/// The value of a cylinder's "shape" property.
inline constexpr std::uint32_t kCylinderPartType = 2;

/// What the Lighting service says.
struct Lighting {
    float brightness = 1;
    /// Hours since midnight.
    float clock_time = 14;
    float fog_start = 0;
    float fog_end = 100'000;
    /// Degrees.
    float geographic_latitude = 41.733334f;
    bool outlines = true;
    bool global_shadows = false;
    part::Colour ambient{128, 128, 128};
    part::Colour outdoor_ambient{128, 128, 128};
    part::Colour colour_shift_top{0, 0, 0};
    part::Colour colour_shift_bottom{0, 0, 0};
    part::Colour fog_colour{191, 191, 191};
    /// The low byte of the Technology enum.
    std::uint8_t technology = 0;

    bool operator==(const Lighting&) const = default;
};

/// The settings of a place: its lighting, and the following.
struct Settings : Lighting {
    /// One for each SpawnLocation, wherever it is, in id order.
    std::vector<spawner::Spawn> spawns{};
    /// Studs per second squared.
    float gravity = space::kGravity;
    /// Seven studs above the last SpawnLocation.
    math::Vec3 spawn_point{0, 5, 0};
    /// Parts that fall below this height are destroyed.
    float fall_height = -500;
    bool filtering_enabled = false;
    bool has_sky = false;

    bool operator==(const Settings&) const = default;
};

/// A place, ready to simulate.
struct World {
    space::Space space;
    Settings settings;
};

/// The instance that a part was made from.
struct Source {
    part::PartId part = 0;
    dod::Id instance = 0;

    bool operator==(const Source&) const = default;
};

/// A world that remembers where its parts came from.
struct TrackedWorld : World {
    /// In the order of the parts. Those of the terrain have no entry.
    std::vector<Source> sources;
};

/// The twelve classes whose instances are simulated parts.
std::span<const dod::Name> part_classes();

/// Whether this is exactly one of `part_classes()`.
bool is_part_class(dod::Name class_name);
bool is_part_class(std::string_view class_name);

/// Whether, within 64 ancestors, a service that only stores things comes before any Workspace.
bool kept_out_of_the_world(const dod::dom::Dom& dom, dod::Id id);

/// Where a part instance is: "CFrame", else "CoordinateFrame".
dod::types::CFrame read_frame(const dod::dom::Instance& instance);

/// The extents of a part instance, never negative: "size", else "Size".
math::Vec3 read_size(const dod::dom::Instance& instance);

/// The colour of a part instance: "Color3uint8", else "Color", else its palette number.
part::Colour read_colour(const dod::dom::Instance& instance);

/// The whole record of a part instance, with id 0.
part::Part read_part(const dod::dom::Instance& instance);

/// The settings of a Lighting instance.
Lighting read_lighting(const dod::dom::Instance& instance);

/// The world of a place: its parts in instance order, with the collision blocks of its smooth terrain.
World from_dom(const dod::dom::Dom& dom);

/// `from_dom`, with the instance of each part.
TrackedWorld from_dom_tracked(const dod::dom::Dom& dom);

/// A tree of a Workspace, with the parts and one SpawnLocation, and a Lighting. Much is not written:
/// surfaces, friction, fog and the list of spawns among it.
dod::dom::Dom to_dom(const space::Space& space, const Settings& settings);

}  // namespace world::place
