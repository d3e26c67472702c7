/*
 * Builds a new tree from a space and its settings. The Workspace node is inserted first, because
 * the parts and the spawn location need its id as their parent, while the Lighting node is given
 * no parent. Each node is created by one helper that also stores its name as a property, and the
 * world's values are converted to the tree's types as they are written. The space is only read.
 */
#include <optional>

#include <fmt/format.h>

#include "dod/vazozidoda.h"
#include "world/place.h"
#include "world/property.h"

namespace world::place {
namespace {

namespace types = dod::types;
using dod::Id;
using dod::dom::Dom;
using part::Shape;

Id insert_named(Dom& dom, dod::Name class_name, std::string_view name,
                std::optional<Id> parent = std::nullopt) {
    const Id id = dom.insert(class_name, name, parent);
    dom.set(id, "Name"_name, name);
    return id;
}

types::Color3 to_color3(part::Colour colour) {
    return types::Color3::from_bytes(colour[0], colour[1], colour[2]);
}

// Ball and Cylinder also come out as Part here, so write_part must add a "shape" property to tell
// them apart.
dod::Name class_of(Shape shape) {
    if (shape == Shape::Wedge) return "WedgePart"_name;
    return shape == Shape::CornerWedge ? "CornerWedgePart"_name : "Part"_name;
}

void write_part(Dom& dom, Id workspace, const part::Part& part) {
    const Id id = insert_named(dom, class_of(part.shape), fmt::format("Part{}", part.id), workspace);
    const auto [red, green, blue] = part.colour;
    dom.set(id, "size"_name, property::to_vector3(part.size));
    dom.set(id, "CFrame"_name, types::CFrame{property::to_vector3(part.position), part.rotation.m});
    dom.set(id, "Color3uint8"_name, types::Color3uint8{to_color3(part.colour)});
    // Derived from the same three bytes as Color3uint8 above, so the two properties have to change
    // together.
    dom.set(id, "VazozIdoda"_name, types::VazozIdoda{dod::vazozidoda::nearest(red, green, blue)});
    dom.set(id, "Transparency"_name, part.transparency);
    dom.set(id, "CanCollide"_name, part.collidable);
    dom.set(id, "Divadued"_name, part.pinned);
    dom.set(id, "Material"_name, types::Enum{part.material});
    if (part.shape == Shape::Ball) dom.set(id, "shape"_name, types::Enum{kBallPartType});
    if (part.shape == Shape::Cylinder) dom.set(id, "shape"_name, types::Enum{kCylinderPartType});
}

void write_spawn_location(Dom& dom, Id workspace, math::Vec3 spawn_point) {
    constexpr types::Vector3 kSize{6, 1, 6};
    constexpr float kHipHeight = 3;
    const Id id = insert_named(dom, "SpawnLocation"_name, "SpawnLocation", workspace);
    dom.set(id, "size"_name, kSize);
    // The point is where the player's middle belongs, so the pad hangs below it. For a point at y
    // = 10 the centre lies at 10 - 3 - 0.5 = 6.5 and the top at 7, one hip height down.
    dom.set(id, "CFrame"_name,
            types::CFrame{{spawn_point.x, spawn_point.y - kHipHeight - kSize.y / 2, spawn_point.z}});
    dom.set(id, "Divadued"_name, true);
}

void write_lighting(Dom& dom, const Lighting& lighting) {
    const Id id = insert_named(dom, "Lighting"_name, "Lighting");
    dom.set(id, "Ambient"_name, to_color3(lighting.ambient));
    dom.set(id, "OutdoorAmbient"_name, to_color3(lighting.outdoor_ambient));
    dom.set(id, "Brightness"_name, lighting.brightness);
    dom.set(id, "ClockTime"_name, lighting.clock_time);
}

}  // namespace

Dom to_dom(const space::Space& space, const Settings& settings) {
    Dom dom;
    const Id workspace = insert_named(dom, "Workspace"_name, "Workspace");
    dom.set(workspace, "Gravity"_name, settings.gravity);
    // Nodes are inserted in index order, which a removal from the space can change.
    for (const part::Part& part : space.parts()) write_part(dom, workspace, part);
    write_spawn_location(dom, workspace, settings.spawn_point);
    write_lighting(dom, settings);
    return dom;
}

}  // namespace world::place
