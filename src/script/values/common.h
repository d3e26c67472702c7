#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>

#include "base/number_text.h"
#include "script/binding/value.h"

/// The pieces that the value types are put together from.
namespace script::values {

/// The `__eq` of a type that compares by content.
template <Record T>
bool equal(const T& a, const T& b) {
    return a == b;
}

/// A boolean as 1 or 0, a number, or a string that is a decimal number and nothing more.
inline std::optional<double> number_of(Value value) {
    if (const auto text = value.text()) return base::parse_double(*text);
    if (const auto truth = value.boolean()) return *truth ? 1 : 0;
    return value.number();
}

/// The value if it is a number; numeric text does not count.
inline float float_or(Value value, float fallback) {
    return static_cast<float>(value.number().value_or(fallback));
}

/// The record if the value is of that type.
template <Record T>
T record_or(Value value, const T& fallback) {
    const T* record = value.record<T>();
    return record ? *record : fallback;
}

/// Rounds after each of its three steps, and goes on beyond both ends.
constexpr float lerp(float from, float to, float alpha) {
    return from + (to - from) * alpha;
}

/// A sum and a difference that wrap around instead of overflowing.
template <std::signed_integral T>
constexpr T wrapping_add(T a, T b) {
    return static_cast<T>(std::make_unsigned_t<T>(a) + std::make_unsigned_t<T>(b));
}

template <std::signed_integral T>
constexpr T wrapping_subtract(T a, T b) {
    return static_cast<T>(std::make_unsigned_t<T>(a) - std::make_unsigned_t<T>(b));
}

/// The numbers in their shortest form, with ", " between them.
template <class First, class... Rest>
std::string joined(First first, Rest... rest) {
    if constexpr (sizeof...(rest) > 0) {
        return joined(first) + ", " + joined(rest...);
    } else if constexpr (std::integral<First>) {
        return std::to_string(first);
    } else {
        return base::number_text(first);
    }
}

/// Two vectors of three components: "1, 2, 3; 0, 0, -1".
template <class Vector>
std::string pair_text(const Vector& a, const Vector& b) {
    return joined(a.x, a.y, a.z) + "; " + joined(b.x, b.y, b.z);
}

}  // namespace script::values
