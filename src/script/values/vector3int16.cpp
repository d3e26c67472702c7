#include <optional>

#include "script/binding/userdata_type.h"
#include "script/values/common.h"
#include "script/values/types.h"

namespace script::values {
namespace {

using dod::types::Vector3int16;
using Component = std::optional<std::int16_t>;

Vector3int16 make(Component x, Component y, Component z) {
    return {x.value_or(0), y.value_or(0), z.value_or(0)};
}

template <std::int16_t (*Combine)(std::int16_t, std::int16_t)>
Vector3int16 each_axis(Vector3int16 a, Vector3int16 b) {
    return {Combine(a.x, b.x), Combine(a.y, b.y), Combine(a.z, b.z)};
}

std::string text(Vector3int16 vector) {
    return joined(vector.x, vector.y, vector.z);
}

constexpr Field kFields[] = {
    {"X", field<&Vector3int16::x>, "x"},
    {"Y", field<&Vector3int16::y>, "y"},
    {"Z", field<&Vector3int16::z>, "z"},
};

constexpr Method kOperators[] = {
    {"__add", bind<each_axis<wrapping_add>>},
    {"__sub", bind<each_axis<wrapping_subtract>>},
    {"__tostring", bind<text>},
    {"__eq", bind<equal<Vector3int16>>},
};

constexpr Method kConstructors[] = {{"new", bind<make>}};

}  // namespace

void install_vector3int16(Context context) {
    define_type<Vector3int16>(context, {.fields = kFields, .operators = kOperators});
    set_global_table(context, "Vector3int16", kConstructors);
}

}  // namespace script::values
