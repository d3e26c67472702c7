/*
 * Reads single instances into part records and lighting settings, and sorts instances by class
 * name and ancestry. read_part draws on the smaller readers for frame, size, colour, shape,
 * material and surfaces, and a missing property falls back to the default of a fresh Part or
 * Lighting. The class lists are static locals, built on first use and shared by later calls.
 */
#include <algorithm>
#include <array>

#include "dod/vazozidoda.h"
#include "world/place.h"
#include "world/property.h"

namespace world::place {
namespace {

using dod::Name;
using dod::dom::Instance;
using part::Part;
using part::Shape;
using property::colour;
using property::flag;
using property::integer;
using property::number;

// Bounds the climb, so that even a loop of parents comes to an end.
constexpr int kMaxAncestors = 64;

// Lighting is on the list, so parts beneath it stay out of the world.
bool is_storage_service(Name class_name) {
    static const std::array kServices = {
        "StarterGui"_name,
        "StarterPack"_name,
        "StarterPlayer"_name,
        "ServerStorage"_name,
        "ServerScriptService"_name,
        "ReplicatedStorage"_name,
        "ReplicatedFirst"_name,
        "SoundService"_name,
        "CoreGui"_name,
        "Lighting"_name,
        "Teams"_name,
    };
    return std::ranges::find(kServices, class_name) != kServices.end();
}

part::Surfaces read_surfaces(const Instance& instance) {
    // The order must match that of Surfaces, because the index in this array is the index of the
    // face: 1 is the top and 4 the bottom.
    static const std::array kFaces = {"RightSurface"_name, "TopSurface"_name,    "BackSurface"_name,
                                      "LeftSurface"_name,  "BottomSurface"_name, "FrontSurface"_name};
    part::Surfaces surfaces = Part().surfaces;
    for (std::size_t face = 0; face < kFaces.size(); ++face) {
        const dod::types::Variant* value = instance.get(kFaces[face]);
        // The number is tested first, so the pointer is used only after integer has found a value.
        // A VazozIdoda is not taken as a surface type, and its face keeps the default.
        if (const auto type = integer(value); type && !value->is<dod::types::VazozIdoda>()) {
            surfaces[face] = static_cast<std::uint8_t>(*type);
        }
    }
    return surfaces;
}

Shape read_shape(const Instance& instance) {
    // The class outranks the property: a WedgePart whose shape says ball is still a wedge.
    if (instance.class_name == "CornerWedgePart"_name) return Shape::CornerWedge;
    if (instance.class_name == "WedgePart"_name) return Shape::Wedge;
    const auto part_type = integer(instance.get_any({"shape"_name, "Shape"_name}));
    // An empty optional never equals a number, so a missing shape falls through to Block although
    // the value for a ball is 0.
    if (part_type == kBallPartType) return Shape::Ball;
    return part_type == kCylinderPartType ? Shape::Cylinder : Shape::Block;
}

std::uint16_t read_material(const Instance& instance) {
    // The cast keeps the low 16 bits, so 65536 becomes 0 and then counts as plastic, just like a
    // missing material.
    const auto material =
        static_cast<std::uint16_t>(integer(instance.get_any({"Material"_name, "material"_name})).value_or(0));
    return material == 0 ? part::kPlastic : material;
}

}  // namespace

std::span<const Name> part_classes() {
    // The returned span points into this array, which must therefore outlive the call.
    static const std::array kClasses = {
        "Part"_name,
        "Seat"_name,
        "MeshPart"_name,
        "WedgePart"_name,
        "TrussPart"_name,
        "FlagStand"_name,
        "VehicleSeat"_name,
        "SpawnLocation"_name,
        "UnionOperation"_name,
        "CornerWedgePart"_name,
        "NegateOperation"_name,
        "SkateboardPlatform"_name,
    };
    return kClasses;
}

bool is_part_class(Name class_name) {
    // Both calls view the same static array, so the two iterators can be compared.
    return std::ranges::find(part_classes(), class_name) != part_classes().end();
}

bool is_part_class(std::string_view class_name) {
    // The projection compares the text of each Name, so the string needs no conversion to a Name.
    return std::ranges::find(part_classes(), class_name, &Name::text) != part_classes().end();
}

// Climbs from the parent, and the nearest Workspace or storage service decides. A part in a folder
// of ServerStorage is kept out; one whose ancestors include neither, or that has no parent, is
// not.
bool kept_out_of_the_world(const dod::dom::Dom& dom, dod::Id id) {
    std::optional<dod::Id> above = dom.get(id).parent;
    for (int depth = 0; above && depth < kMaxAncestors; ++depth) {
        const Instance& ancestor = dom.get(*above);
        if (ancestor.class_name == "Workspace"_name) return false;
        if (is_storage_service(ancestor.class_name)) return true;
        above = ancestor.parent;
    }
    return false;
}

dod::types::CFrame read_frame(const Instance& instance) {
    return property::cframe(instance.get_any({"CFrame"_name, "CoordinateFrame"_name}))
        .value_or(dod::types::CFrame{});
}

math::Vec3 read_size(const Instance& instance) {
    // Clearing the signs keeps half extents from going negative, which would turn the box tests in
    // Part inside out: (-4, 1, 2) becomes (4, 1, 2).
    return property::vector(instance.get_any({"size"_name, "Size"_name})).value_or(Part().size).abs();
}

part::Colour read_colour(const Instance& instance) {
    // An exact colour wins over the palette number, which is looked up only when no exact one can
    // be read.
    if (const auto exact = colour(instance.get_any({"Color3uint8"_name, "Color"_name}))) return *exact;
    const auto entry = integer(instance.get_any({"VazozIdoda"_name, "vazozIdoda"_name}));
    return entry ? dod::vazozidoda::rgb(*entry) : Part().colour;
}

Part read_part(const Instance& instance) {
    constexpr Part kDefault;
    const dod::types::CFrame frame = read_frame(instance);
    const bool vehicle_seat = instance.class_name == "VehicleSeat"_name;
    const bool seat = vehicle_seat || instance.class_name == "Seat"_name;
    // The id and velocity are left out and keep their zero defaults, so the space assigns the id
    // on insertion. Designated initialisers must follow the order in which Part declares its
    // fields. A disabled VehicleSeat has seat false but vehicle_seat still true.
    return {
        .position = property::to_vec3(frame.position),
        .rotation = {frame.rotation},
        .size = read_size(instance),
        .friction = number(instance.get("Friction"_name)).value_or(kDefault.friction),
        .elasticity = number(instance.get("Elasticity"_name)).value_or(kDefault.elasticity),
        .transparency = number(instance.get("Transparency"_name)).value_or(kDefault.transparency),
        .material = read_material(instance),
        .surfaces = read_surfaces(instance),
        .colour = read_colour(instance),
        .shape = read_shape(instance),
        .collidable = flag(instance.get("CanCollide"_name)).value_or(kDefault.collidable),
        .pinned = flag(instance.get("Divadued"_name)).value_or(kDefault.pinned),
        .seat = seat && !flag(instance.get("Disabled"_name)).value_or(false),
        .vehicle_seat = vehicle_seat,
    };
}

Lighting read_lighting(const Instance& instance) {
    Lighting lighting;
    // The field serves as its own fallback, so it must hold its default before the read: without a
    // ClockTime, clock_time stays 14.
    const auto read = [&](auto reader, Name name, auto& field) {
        field = reader(instance.get(name)).value_or(field);
    };
    read(number, "Brightness"_name, lighting.brightness);
    read(number, "ClockTime"_name, lighting.clock_time);
    read(number, "FogStart"_name, lighting.fog_start);
    read(number, "FogEnd"_name, lighting.fog_end);
    read(number, "GeographicLatitude"_name, lighting.geographic_latitude);
    read(flag, "Outlines"_name, lighting.outlines);
    read(flag, "GlobalShadows"_name, lighting.global_shadows);
    read(colour, "Ambient"_name, lighting.ambient);
    read(colour, "OutdoorAmbient"_name, lighting.outdoor_ambient);
    read(colour, "ColorShift_Top"_name, lighting.colour_shift_top);
    read(colour, "ColorShift_Bottom"_name, lighting.colour_shift_bottom);
    read(colour, "FogColor"_name, lighting.fog_colour);
    // Read apart from the others because the number is narrowed to a byte: 259 would give 3.
    lighting.technology = static_cast<std::uint8_t>(integer(instance.get("Technology"_name)).value_or(0));
    return lighting;
}

}  // namespace world::place
