/*
 * Gives scripts the Vector2 type: construction, arithmetic, interpolation, and a length and
 * direction computed from x and y on each read. Multiplication and division share `factors_of`,
 * which turns a number or a vector into one factor per axis, and they pass its failure on to the
 * caller.
 */
#include <cmath>
#include <optional>

#include "base/result.h"
#include "script/binding/userdata_type.h"
#include "script/gui_values/gui_values.h"
#include "script/gui_values/types.h"
#include "script/values/common.h"

namespace script::gui_values {
namespace {

Vector2 make(std::optional<float> x, std::optional<float> y) {
    return {x.value_or(0), y.value_or(0)};
}

float magnitude(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// The lower bound on the length keeps the zero vector from dividing 0 by 0, so its unit is (0, 0)
// and not NaN. For (3, 4) the length is 5 and the result (0.6, 0.8).
Vector2 unit(Vector2 v) {
    const float length = std::fmax(magnitude(v), 1e-8f);
    return {v.x / length, v.y / length};
}

Vector2 lerp(Vector2 from, Vector2 to, float alpha) {
    return {values::lerp(from.x, to.x, alpha), values::lerp(from.y, to.y, alpha)};
}

Vector2 add(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}

Vector2 subtract(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}

Vector2 negate(Vector2 v) {
    return {-v.x, -v.y};
}

// A number serves both axes, so 2 becomes (2, 2). Anything else must convert to a Vector2, or the
// conversion's failure is returned.
Outcome<Vector2> factors_of(Value operand) {
    const std::optional<double> number = number_of(operand);
    if (!number) return operand.to<Vector2>();
    return Vector2{static_cast<float>(*number), static_cast<float>(*number)};
}

Outcome<Vector2> multiply(Vector2 v, Value operand) {
    const Vector2 by = TRY(factors_of(operand));
    return Vector2{v.x * by.x, v.y * by.y};
}

// An axis whose divisor is 0 answers 0 instead of infinity or NaN: (6, 4) divided by (2, 0) gives
// (3, 0).
Outcome<Vector2> divide(Vector2 v, Value operand) {
    const Vector2 by = TRY(factors_of(operand));
    return Vector2{by.x == 0 ? 0 : v.x / by.x, by.y == 0 ? 0 : v.y / by.y};
}

std::string text(Vector2 v) {
    return values::joined(v.x, v.y);
}

constexpr Field kFields[] = {
    {"X", field<&Vector2::x>, "x"},
    {"Y", field<&Vector2::y>, "y"},
    {"Magnitude", field<magnitude>},
    {"Unit", field<unit>},
};

constexpr Method kMethods[] = {{"Lerp", bind<lerp>}, {"lerp", bind<lerp>}};

constexpr Method kOperators[] = {
    {"__add", bind<add>},       {"__sub", bind<subtract>}, {"__mul", bind<multiply>},
    {"__div", bind<divide>},    {"__unm", bind<negate>},   {"__eq", bind<values::equal<Vector2>>},
    {"__tostring", bind<text>},
};

constexpr Method kConstructors[] = {{"new", bind<make>}};

}  // namespace

void install_vector2(Context context) {
    define_type<Vector2>(context, {kFields, kMethods, kOperators});
    set_global_table(context, "Vector2", kConstructors);
}

}  // namespace script::gui_values
