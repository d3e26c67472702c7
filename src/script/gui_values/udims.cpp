/*
 * Gives scripts the UDim and UDim2 types, with their fields, methods, operators and constructor
 * tables, all registered by `install_udims`. A UDim pairs a float scale with a 32-bit integer
 * offset, and a UDim2 holds one UDim for each axis. The UDim2 functions leave the arithmetic to
 * the UDim ones and apply them to x and to y, so a changed UDim rule reaches both types. Offsets
 * that arrive as floats saturate in `udim`, while sums and differences of stored offsets wrap.
 */
#include <optional>

#include "base/saturate.h"
#include "script/binding/userdata_type.h"
#include "script/gui_values/gui_values.h"
#include "script/gui_values/types.h"
#include "script/values/common.h"

namespace script::gui_values {
namespace {

using Number = std::optional<float>;

// An offset passes through a 32-bit float, so a large one loses its last digits.
UDim udim(float scale, float offset) {
    return {scale, base::saturate<std::int32_t>(offset)};
}

// A missing argument counts as 0, so a lone 0.5 gives scale 0.5 and offset 0.
UDim make_udim(Number scale, Number offset) {
    return udim(scale.value_or(0), offset.value_or(0));
}

// The offsets stay integers here and wrap: 2147483647 plus 1 becomes -2147483648. A plain signed
// `+` would be undefined on overflow.
UDim add(UDim a, UDim b) {
    return {a.scale + b.scale, values::wrapping_add(a.offset, b.offset)};
}

UDim subtract(UDim a, UDim b) {
    return {a.scale - b.scale, values::wrapping_subtract(a.offset, b.offset)};
}

// Both offsets become floats before they are blended, so 16777217 already enters as 16777216.
UDim lerp(UDim from, UDim to, float alpha) {
    return udim(values::lerp(from.scale, to.scale, alpha),
                values::lerp(static_cast<float>(from.offset), static_cast<float>(to.offset), alpha));
}

std::string text(UDim dimension) {
    return values::joined(dimension.scale, dimension.offset);
}

constexpr Field kUDimFields[] = {{"Scale", field<&UDim::scale>}, {"Offset", field<&UDim::offset>}};
constexpr Method kUDimMethods[] = {{"Lerp", bind<lerp>}, {"lerp", bind<lerp>}};
constexpr Method kUDimConstructors[] = {{"new", bind<make_udim>}};

constexpr Method kUDimOperators[] = {
    {"__add", bind<add>},
    {"__eq", bind<values::equal<UDim>>},
    {"__tostring", bind<text>},
};

// Takes either two UDims or four numbers in the order x scale, x offset, y scale, y offset. So
// (0.5, 10, 1, -20) gives x {0.5, 10} and y {1, -20}. Unless both of the first two arguments are
// UDims, the number form applies, with 0 as the fallback.
UDim2 make_udim2(Args args) {
    const UDim* x = args[0].record<UDim>();
    const UDim* y = args[1].record<UDim>();
    if (x && y) return {*x, *y};
    const auto at = [&](std::size_t position) { return values::float_or(args[position], 0); };
    return {udim(at(0), at(1)), udim(at(2), at(3))};
}

UDim2 from_scale(Number x, Number y) {
    return {make_udim(x, 0), make_udim(y, 0)};
}

UDim2 from_offset(Number x, Number y) {
    return {make_udim(0, x), make_udim(0, y)};
}

// `Combine` is a template argument, so each instantiation is an ordinary function that `bind` can
// take.
template <UDim (*Combine)(UDim, UDim)>
UDim2 both_axes(UDim2 a, UDim2 b) {
    return {Combine(a.x, b.x), Combine(a.y, b.y)};
}

UDim2 lerp_both(UDim2 from, UDim2 to, float alpha) {
    return {lerp(from.x, to.x, alpha), lerp(from.y, to.y, alpha)};
}

std::string text_of_both(UDim2 pair) {
    return text(pair.x) + ", " + text(pair.y);
}

constexpr Field kUDim2Fields[] = {{"X", field<&UDim2::x>, "Width"}, {"Y", field<&UDim2::y>, "Height"}};
constexpr Method kUDim2Methods[] = {{"Lerp", bind<lerp_both>}, {"lerp", bind<lerp_both>}};

constexpr Method kUDim2Operators[] = {
    {"__add", bind<both_axes<add>>},
    {"__sub", bind<both_axes<subtract>>},
    {"__eq", bind<values::equal<UDim2>>},
    {"__tostring", bind<text_of_both>},
};

constexpr Method kUDim2Constructors[] = {
    {"new", bind<make_udim2>},
    {"fromScale", bind<from_scale>},
    {"fromOffset", bind<from_offset>},
};

}  // namespace

void install_udims(Context context) {
    define_type<UDim>(context, {kUDimFields, kUDimMethods, kUDimOperators});
    set_global_table(context, "UDim", kUDimConstructors);
    define_type<UDim2>(context, {kUDim2Fields, kUDim2Methods, kUDim2Operators});
    set_global_table(context, "UDim2", kUDim2Constructors);
}

}  // namespace script::gui_values
