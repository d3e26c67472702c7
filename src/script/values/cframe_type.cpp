/*
 * Presents frames to scripts as the CFrame type. Small adapters give the frame arithmetic the
 * signatures that the binding needs, and constant tables pair script names with bound functions.
 * install_cframe registers the type with its fields, methods and operators, then publishes the
 * constructors as a global table and adds two aliases to it.
 */
#include <optional>
#include <tuple>
#include <variant>

#include <fmt/format.h>

#include "script/binding/userdata_type.h"
#include "script/values/cframe.h"
#include "script/values/common.h"
#include "script/values/types.h"

namespace script::values {
namespace {

// The member pointer is a template argument, so one body serves X, Y and Z and each instance is a
// plain function that the field table can name.
template <float Vector3::* Axis>
float coordinate(const CFrame& frame) {
    return frame.position.*Axis;
}

Vector3 position(const CFrame& frame) {
    return frame.position;
}

CFrame to_object_space(const CFrame& frame, const CFrame& other) {
    // Undoing `frame` first leaves `other` as seen from it: without rotation, frames at (1, 0, 0)
    // and (4, 0, 0) give (3, 0, 0).
    return times(inverse(frame), other);
}

CFrame blend(const CFrame& from, const CFrame& to, float alpha) {
    // The name lerp also covers the overload for floats; this wrapper gives the method table a
    // name with a single signature.
    return lerp(from, to, alpha);
}

std::tuple<float, float, float> euler_angles(const CFrame& frame) {
    const auto [x, y, z] = to_euler_angles_xyz(frame);
    return {x, y, z};
}

auto each_component(const CFrame& frame) {
    // Concatenating a single array turns it into a tuple of twelve floats, the same kind of result
    // that euler_angles gives with three.
    return std::tuple_cat(components(frame));
}

Outcome<std::variant<CFrame, Vector3>> multiply(const CFrame& frame, Value other) {
    if (const auto* right = other.record<CFrame>()) return times(frame, *right);
    // A vector counts as a point here, so the frame's position is added after the turn.
    if (const auto* point = other.record<Vector3>()) return point_to_world_space(frame, *point);
    return fail("a CFrame multiplies by a CFrame or a Vector3");
}

CFrame add(const CFrame& frame, Vector3 offset) {
    // The offset runs along the world axes, because the rotation is not applied to it; multiplying
    // by a frame would turn it first.
    return {frame.position + offset, frame.rotation};
}

CFrame subtract(const CFrame& frame, Vector3 offset) {
    return {frame.position - offset, frame.rotation};
}

std::string text(const CFrame& frame) {
    // Frames that differ only in rotation read the same.
    return joined(frame.position.x, frame.position.y, frame.position.z);
}

Outcome<CFrame> make(Args args) {
    // An argument of the wrong type becomes 0, or the zero vector, instead of failing; even the
    // text "5" counts as 0.
    const auto at = [&](std::size_t index) { return float_or(args[index], 0); };
    const auto point = [&](std::size_t index) { return record_or(args[index], Vector3{}); };
    // The number of arguments alone picks the form, not their types. Two vectors make a look_at,
    // but with a third argument they are read as coordinates and count as 0.
    switch (args.size()) {
        case 0:
        case 1: return CFrame{point(0)};
        case 2: return look_at(point(0), point(1));
        case 3: return CFrame{{at(0), at(1), at(2)}};
        case 7: return CFrame{{at(0), at(1), at(2)}, from_quaternion(at(3), at(4), at(5), at(6))};
        case 12:
            // Position first, then the matrix by rows: the order in which `components` lists them,
            // so its output rebuilds the same frame.
            return CFrame{{at(0), at(1), at(2)},
                          {at(3), at(4), at(5), at(6), at(7), at(8), at(9), at(10), at(11)}};
        default: return fail(fmt::format("Invalid number of arguments: {}", args.size()));
    }
}

// The angle order comes in as a template argument, so both Euler constructors share this body and
// differ only in the matrix they build.
template <Rotation (*FromAngles)(float, float, float)>
CFrame turned(float x, float y, float z) {
    return {{}, FromAngles(x, y, z)};
}

CFrame from_matrix(Vector3 position, Vector3 right, Vector3 up, std::optional<Vector3> back) {
    // Without a back axis, right (1, 0, 0) and up (0, 1, 0) give (0, 0, 1). Axes that are passed
    // in go into the matrix as they are, neither scaled nor squared up.
    return {position, from_columns(right, up, back ? *back : unit(cross(right, up)))};
}

CFrame about_axis(Vector3 axis, float angle) {
    return {{}, from_axis_angle(axis, angle)};
}

constexpr Field kFields[] = {
    {"X", field<coordinate<&Vector3::x>>, "x"},
    {"Y", field<coordinate<&Vector3::y>>, "y"},
    {"Z", field<coordinate<&Vector3::z>>, "z"},
    {"Position", field<position>, "position"},
    {"p", field<position>},
    {"LookVector", field<look_vector>, "lookVector"},
    {"RightVector", field<right_vector>, "rightVector"},
    {"UpVector", field<up_vector>, "upVector"},
};

// Where a method has two spellings, both bind the same function and must be kept in step.
constexpr Method kMethods[] = {
    {"GetPosition", bind<position>},
    {"inverse", bind<inverse>},
    {"Inverse", bind<inverse>},
    {"toWorldSpace", bind<times>},
    {"ToWorldSpace", bind<times>},
    {"toObjectSpace", bind<to_object_space>},
    {"ToObjectSpace", bind<to_object_space>},
    {"pointToWorldSpace", bind<point_to_world_space>},
    {"PointToWorldSpace", bind<point_to_world_space>},
    {"pointToObjectSpace", bind<point_to_object_space>},
    {"PointToObjectSpace", bind<point_to_object_space>},
    {"vectorToWorldSpace", bind<vector_to_world_space>},
    {"VectorToWorldSpace", bind<vector_to_world_space>},
    {"vectorToObjectSpace", bind<vector_to_object_space>},
    {"VectorToObjectSpace", bind<vector_to_object_space>},
    {"lerp", bind<blend>},
    {"Lerp", bind<blend>},
    {"toEulerAnglesXYZ", bind<euler_angles>},
    {"ToEulerAnglesXYZ", bind<euler_angles>},
    {"components", bind<each_component>},
};

constexpr Method kOperators[] = {
    {"__mul", bind<multiply>},
    {"__add", bind<add>},
    {"__sub", bind<subtract>},
    {"__tostring", bind<text>},
};

constexpr Method kConstructors[] = {
    {"new", bind<make>},
    {"fromEulerAnglesXYZ", bind<turned<from_euler_angles_xyz>>},
    {"fromEulerAnglesYXZ", bind<turned<from_euler_angles_yxz>>},
    {"fromMatrix", bind<from_matrix>},
    {"fromAxisAngle", bind<about_axis>},
};

}  // namespace

void install_cframe(Context context) {
    define_type<CFrame>(context, {kFields, kMethods, kOperators});
    const Table table = set_global_table(context, "CFrame", kConstructors);
    // The aliases copy entries of the table, so they have to come after it is filled. Both take x,
    // y, z in that order, although the second turns in the order Y, X, Z.
    table.set("Angles", table.index("fromEulerAnglesXYZ"));
    table.set("fromOrientation", table.index("fromEulerAnglesYXZ"));
}

}  // namespace script::values
