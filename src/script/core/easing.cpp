/*
 * Computes how far a tween has come and blends UDim2 values by that fraction. `factor` turns time
 * into progress from 0 to 1 and bends it through the curve for the style and direction; `between`
 * applies the result to each axis.
 */
#include "script/core/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "base/saturate.h"
#include "script/values/common.h"

namespace script::tween {
namespace {

using dod::types::UDim;

constexpr float kPi = std::numbers::pi_v<float>;

/// A style's progress at `t`, from 0 to 1, in each direction.
struct Curve {
    float (*in)(float t);
    float (*out)(float t);
    float (*in_out)(float t);
};

float linear(float t) {
    return t;
}

// Multiplies `Exponent - 1` times, so the exponent must be at least 1.
template <int Exponent>
float power(float x) {
    float product = x;
    for (int count = 1; count < Exponent; ++count) product *= x;
    return product;
}

constexpr Curve kSine = {
    [](float t) { return 1 - std::cos(t * (kPi / 2)); },
    [](float t) { return std::sin(t * (kPi / 2)); },
    [](float t) { return -(std::cos(kPi * t) - 1) / 2; },
};

// Leaves the range from 0 to 1 on purpose: `in` at 0.2 is about -0.046, and `out` at 0.8 about
// 1.046.
constexpr Curve kBack = {
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return 1 + power<2>(t - 1) * (2.70158f * (t - 1) + 1.70158f); },
    [](float t) {
        // The halves meet at 0.5 when `d` is 1.
        const float d = 2 * t, v = d - 2;
        return d < 1 ? d * d / 2 * (3.5949094f * d - 2.5949094f)
                     : (v * v * (3.5949094f * v + 2.5949094f) + 2) / 2;
    },
};

constexpr Curve kQuad = {
    power<2>,
    [](float t) { return -t * (t - 2); },
    [](float t) { return t < 0.5f ? power<2>(2 * t) / 2 : -((2 * t - 1) * (2 * t - 3) - 1) / 2; },
};

constexpr Curve kQuart = {
    power<4>,
    [](float t) { return 1 - power<4>(t - 1); },
    [](float t) { return t < 0.5f ? power<4>(2 * t) / 2 : -(power<4>(2 * t - 2) - 2) / 2; },
};

// An odd power keeps the sign of `t - 1`, so it is added where the fourth power is subtracted:
// `out` at 0.5 is 1 - 0.03125.
constexpr Curve kQuint = {
    power<5>,
    [](float t) { return power<5>(t - 1) + 1; },
    [](float t) { return t < 0.5f ? power<5>(2 * t) / 2 : (power<5>(2 * t - 2) + 2) / 2; },
};

/// By `Style`.
constexpr Curve kCurves[] = {{linear, linear, linear}, kSine, kBack, kQuad, kQuart, kQuint};

// Offsets 10 and 20 at 0.25 give 10 + round(2.5) = 13. The fraction may exceed 1, so the product
// can outgrow 32 bits before it is converted.
UDim between(UDim from, UDim to, float fraction) {
    const auto span = static_cast<float>(values::wrapping_subtract(to.offset, from.offset));
    return {values::lerp(from.scale, to.scale, fraction),
            values::wrapping_add(from.offset, base::saturate<std::int32_t>(std::round(span * fraction)))};
}

}  // namespace

float factor(Style style, Direction direction, float elapsed, float duration) {
    // Nothing to wait for, and no division by zero.
    if (duration <= 0) return 1;
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    // Falling back to Linear also keeps the index inside the table.
    const Curve& curve = kCurves[std::to_underlying(style <= Style::Quint ? style : Style::Linear)];
    if (direction == Direction::In) return curve.in(t);
    return direction == Direction::InOut ? curve.in_out(t) : curve.out(t);
}

dod::types::UDim2 between(const dod::types::UDim2& from, const dod::types::UDim2& to, float fraction) {
    return {between(from.x, to.x, fraction), between(from.y, to.y, fraction)};
}

}  // namespace script::tween
