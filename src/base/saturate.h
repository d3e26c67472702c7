#pragma once

#include <concepts>
#include <limits>
#include <utility>

namespace base {

/// Truncates toward zero and stops at the ends of `To`; NaN gives 0. The only way from a float to an integer.
template <std::integral To, std::floating_point From>
constexpr To saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if (value != value) return 0;
    // A maximum that the float cannot hold rounds up to a power of two, which is out of range as well.
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
    return static_cast<To>(value);
}

/// The nearest value that `To` can hold.
template <std::integral To, std::integral From>
constexpr To saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    return static_cast<To>(value);
}

}  // namespace base
