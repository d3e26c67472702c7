#include "script/values/vector3.h"

#include "base/saturate.h"
#include "script/binding/userdata_type.h"
#include "script/core/enum_values.h"
#include "script/values/common.h"
#include "script/values/types.h"

namespace script::values {
namespace {

/// The directions of Enum.NormalId. The first three are those of Enum.Axis.
constexpr Vector3 kNormals[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};

Vector3 make(std::optional<float> x, std::optional<float> y, std::optional<float> z) {
    return {x.value_or(0), y.value_or(0), z.value_or(0)};
}

/// The number of an enum item, or a number itself; a negative one counts as huge, and anything else as 0.
std::uint32_t axis_wanted(Value axis) {
    if (const auto* item = axis.record<enums::EnumItem>()) return item->value;
    return static_cast<std::uint32_t>(base::saturate<std::int32_t>(axis.number().value_or(0)));
}

Vector3 from_axis(Value axis) {
    return kNormals[std::min(axis_wanted(axis), 2u)];
}
Vector3 from_normal_id(Value normal) {
    return kNormals[std::min(axis_wanted(normal), 5u)];
}

/// The other operand of a product or quotient, as three factors.
Vector3 pair_with(Value operand) {
    if (const auto* vector = operand.record<Vector3>()) return *vector;
    const auto factor = static_cast<float>(operand.number().value_or(1));
    return {factor, factor, factor};
}

Outcome<Vector3> multiply(Value left, Value right) {
    if (!left.record<Vector3>() && !right.record<Vector3>()) return std::unexpected(Error::bad_self());
    const Vector3 a = pair_with(left), b = pair_with(right);
    return Vector3{a.x * b.x, a.y * b.y, a.z * b.z};
}

Vector3 divide(Vector3 self, Value divisor) {
    const auto over = [](float above, float below) { return below == 0 ? 0 : above / below; };
    const Vector3 by = pair_with(divisor);
    return {over(self.x, by.x), over(self.y, by.y), over(self.z, by.z)};
}

Vector3 add(Vector3 self, Vector3 other) {
    return self + other;
}
Vector3 subtract(Vector3 self, Vector3 other) {
    return self - other;
}
Vector3 negate(Vector3 self) {
    return -self;
}

Vector3 blend(Vector3 self, Vector3 goal, float alpha) {
    return lerp(self, goal, alpha);
}

std::string to_text(Vector3 self) {
    return joined(self.x, self.y, self.z);
}

constexpr Field kFields[] = {
    {"X", field<&Vector3::x>, "x"}, {"Y", field<&Vector3::y>, "y"},
    {"Z", field<&Vector3::z>, "z"}, {"Magnitude", field<magnitude>, "magnitude"},
    {"Unit", field<unit>, "unit"},
};

constexpr Method kMethods[] = {
    {"Lerp", bind<blend>},
    {"lerp", bind<blend>},
    {"Dot", bind<dot>},
    {"Cross", bind<cross>},
};

constexpr Method kOperators[] = {
    {"__add", bind<add>},          {"__sub", bind<subtract>}, {"__mul", bind<multiply>},
    {"__div", bind<divide>},       {"__unm", bind<negate>},   {"__eq", bind<equal<Vector3>>},
    {"__tostring", bind<to_text>},
};

constexpr Method kConstructors[] = {
    {"new", bind<make>},
    {"FromAxis", bind<from_axis>},
    {"FromNormalId", bind<from_normal_id>},
};

}  // namespace

void install_vector3(Context context) {
    define_type<Vector3>(context, {kFields, kMethods, kOperators});
    set_global_table(context, "Vector3", kConstructors).set("zero", Vector3{});
}

}  // namespace script::values
