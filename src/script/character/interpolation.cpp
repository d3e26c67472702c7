/*
 * Mixes two transforms by weight. Positions are summed directly, while rotation matrices are
 * turned into axis-times-angle vectors, mixed by `lerp_axis_angle` and turned back. `blend` is a
 * front for `interpolate`, which scales the weights to add up to 1 before the vectors are mixed.
 */
#include "script/character/interpolation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "script/values/cframe.h"

namespace script::keyframes {
namespace {

using namespace values;

constexpr float kPi = std::numbers::pi_v<float>;

/// Angles and lengths below this count as none.
constexpr float kTiny = 1e-6f;

/// Beyond this the sine is too small to divide by.
constexpr float kNearlyHalfTurn = 3.1414928f;

/// The diagonal gives the sizes of the axis's components; the largest is taken as positive and signs the
/// rest.
Vector3 half_turn_axis(const Rotation& rotation) {
    const auto [m00, m01, m02, m10, m11, m12, m20, m21, m22] = rotation;
    // Rounding can push the halved value slightly below 0, where the square root would be NaN.
    const auto size = [](float diagonal) { return std::sqrt(std::max((diagonal + 1) / 2, 0.0f)); };
    const float x = size(m00), y = size(m11), z = size(m22);
    // In a half turn m01 + m10 equals 4xy, so with x taken as positive the sum has the sign of y.
    // Starting from the largest component keeps these sums well away from 0.
    if (x >= y && x >= z) return {x, std::copysign(y, m01 + m10), std::copysign(z, m02 + m20)};
    if (y >= z) return {std::copysign(x, m01 + m10), y, std::copysign(z, m12 + m21)};
    return {std::copysign(x, m02 + m20), std::copysign(y, m12 + m21), z};
}

/// The same rotation, reached by turning in the opposite sense.
RotationVector other_way_round(RotationVector vector) {
    // Must not be given a zero vector, as it divides by the length. An angle of 3 becomes 3 - 2π,
    // about -3.28 along the same axis.
    const float angle = magnitude(vector);
    return vector * ((angle - 2 * kPi) / angle);
}

}  // namespace

RotationVector axis_angle_of(const Rotation& rotation) {
    const auto [m00, m01, m02, m10, m11, m12, m20, m21, m22] = rotation;
    // Rounding can carry the cosine just past 1 or -1, where acos gives NaN.
    const float angle = std::acos(std::clamp((m00 + m11 + m22 - 1) * 0.5f, -1.0f, 1.0f));
    if (angle < kTiny) return {};
    if (angle > kNearlyHalfTurn) {
        const Vector3 axis = half_turn_axis(rotation);
        return magnitude(axis) < kTiny ? Vector3{} : axis / magnitude(axis) * angle;
    }
    // The differences are the axis times 2 sin(angle). For a quarter turn about z, m10 - m01 is 2
    // and the factor is 1.571 / 2, which gives 1.571 along z.
    return Vector3{m21 - m12, m02 - m20, m10 - m01} * (angle / (2 * std::sin(angle)));
}

Rotation rotation_of(RotationVector vector) {
    const float angle = magnitude(vector);
    return angle < kTiny ? dod::types::kIdentityRotation : from_axis_angle(vector, angle);
}

RotationVector lerp_axis_angle(RotationVector p, RotationVector q, float weight_p, float weight_q) {
    const float alignment = dot(p, q);
    if (alignment >= 0) return p * weight_p + q * weight_q;
    // The longer vector is the one to be turned round, and its weight has to move with it.
    if (magnitude(p) < magnitude(q)) {
        std::swap(p, q);
        std::swap(weight_p, weight_q);
    }
    const float longer = magnitude(p);
    if (longer < kTiny) return {};
    // The left side is the gap between the two, measured along p. With p at 3 and q at -2 on one
    // axis it is 5, more than π, so p becomes -3.28 and equal weights give -2.64 instead of 0.5.
    if (longer - alignment / longer <= kPi) return p * weight_p + q * weight_q;
    const RotationVector mix = other_way_round(p) * weight_p + q * weight_q;
    return dot(mix, mix) > kPi * kPi ? other_way_round(mix) : mix;
}

CFrame interpolate(const CFrame& a, const CFrame& b, float weight_a, float weight_b) {
    // These two returns also keep the sum below above 0. When neither has weight, `b` wins.
    if (weight_a <= 0) return b;
    if (weight_b <= 0) return a;
    const float share_a = weight_a / (weight_a + weight_b);
    const float share_b = weight_b / (weight_a + weight_b);
    return {
        a.position * share_a + b.position * share_b,
        rotation_of(lerp_axis_angle(axis_angle_of(a.rotation), axis_angle_of(b.rotation), share_a, share_b))};
}

CFrame blend(const CFrame& a, const CFrame& b, float alpha) {
    const float share = std::clamp(alpha, 0.0f, 1.0f);
    return interpolate(a, b, 1 - share, share);
}

}  // namespace script::keyframes
