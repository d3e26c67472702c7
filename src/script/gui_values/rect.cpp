/*
 * Defines the Rect type for scripts, with its corners, its derived width and height, equality and
 * the constructor.
 */
#include <optional>

#include "script/binding/userdata_type.h"
#include "script/gui_values/gui_values.h"
#include "script/gui_values/types.h"
#include "script/values/common.h"

namespace script::gui_values {
namespace {

Rect make(Value first, Value second, std::optional<float> max_x, std::optional<float> max_y) {
    const Vector2* min = first.record<Vector2>();
    const Vector2* max = second.record<Vector2>();
    // Two vectors are the corners, and the other arguments are then ignored. Otherwise all four
    // count as numbers, with 0 for what is missing or no number: 1, 2, 5, 8 gives Min (1, 2) and
    // Max (5, 8).
    if (min && max) return {*min, *max};
    const auto loose = [](Value value) { return static_cast<float>(number_of(value).value_or(0)); };
    return {{loose(first), loose(second)}, {max_x.value_or(0), max_y.value_or(0)}};
}

template <float Vector2::* Axis>
float extent(const Rect& rect) {
    // Not clamped: a Min of 5 and a Max of 1 give -4.
    return rect.max.*Axis - rect.min.*Axis;
}

constexpr Field kFields[] = {
    {"Min", field<&Rect::min>},
    {"Max", field<&Rect::max>},
    {"Width", field<extent<&Vector2::x>>},
    {"Height", field<extent<&Vector2::y>>},
};

constexpr Method kOperators[] = {{"__eq", bind<values::equal<Rect>>}};
constexpr Method kConstructors[] = {{"new", bind<make>}};

}  // namespace

void install_rect(Context context) {
    define_type<Rect>(context, {.fields = kFields, .operators = kOperators});
    set_global_table(context, "Rect", kConstructors);
}

}  // namespace script::gui_values
