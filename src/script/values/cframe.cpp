/*
 * Builds, combines and takes apart coordinate frames, each a position and a 3x3 matrix stored row
 * by row. The matrix columns are the frame's right, up and back axes. Going to world space takes
 * dot products with the rows; going to object space takes them with the columns, which applies the
 * transpose. times and inverse rest on these two conversions, while lerp works on the twelve raw
 * floats.
 */
#include "script/values/cframe.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

#include "script/values/common.h"

namespace script::values {
namespace {

Vector3 row(const Rotation& rotation, int index) {
    return {rotation[index * 3], rotation[index * 3 + 1], rotation[index * 3 + 2]};
}

// Column 1 is entries 1, 4 and 7, where row 1 is 3, 4 and 5. The index must be 0 to 2 in both
// functions; neither checks it.
Vector3 column(const Rotation& rotation, int index) {
    return {rotation[index], rotation[index + 3], rotation[index + 6]};
}

std::array<float, 2> sine_and_cosine(float angle) {
    return {std::sin(angle), std::cos(angle)};
}

}  // namespace

// clang-format off
Rotation from_euler_angles_xyz(float x, float y, float z) {
    const auto [sx, cx] = sine_and_cosine(x);
    const auto [sy, cy] = sine_and_cosine(y);
    const auto [sz, cz] = sine_and_cosine(z);
    // The product multiplied out. A vector stands to its right, so it turns about Z first, then Y,
    // then X. The third entry is the bare sine of y, from which to_euler_angles_xyz starts.
    return {cy * cz,                -cy * sz,               sy,
            cx * sz + sx * sy * cz, cx * cz - sx * sy * sz, -sx * cy,
            sx * sz - cx * sy * cz, sx * cz + cx * sy * sz, cx * cy};
}

Rotation from_euler_angles_yxz(float x, float y, float z) {
    const auto [sx, cx] = sine_and_cosine(x);
    const auto [sy, cy] = sine_and_cosine(y);
    const auto [sz, cz] = sine_and_cosine(z);
    return {cy * cz + sx * sy * sz, sx * sy * cz - cy * sz, cx * sy,
            cx * sz,                cx * cz,                -sx,
            sx * cy * sz - sy * cz, sy * sz + sx * cy * cz, cx * cy};
}

Rotation from_axis_angle(Vector3 axis, float angle) {
    const auto [x, y, z] = unit(axis);
    const auto [s, c] = sine_and_cosine(angle);
    const float t = 1 - c;
    // A quarter turn about (0, 1, 0) has c = 0 and s = t = 1, up to rounding. The rows become (0,
    // 0, 1), (0, 1, 0) and (-1, 0, 0), which turns X to negative Z.
    return {c + t * x * x,     t * x * y - s * z, t * x * z + s * y,
            t * x * y + s * z, c + t * y * y,     t * y * z - s * x,
            t * x * z - s * y, t * y * z + s * x, c + t * z * z};
}

Rotation from_quaternion(float x, float y, float z, float w) {
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    if (length <= std::numeric_limits<float>::epsilon()) return dod::types::kIdentityRotation;
    // The matrix below holds only for unit length, so the parts are scaled in place: (0, 0, 0, 2)
    // becomes (0, 0, 0, 1), the identity.
    for (float* part : {&x, &y, &z, &w}) *part /= length;
    return {1 - 2 * (y * y + z * z), 2 * (x * y - z * w),     2 * (x * z + y * w),
            2 * (x * y + z * w),     1 - 2 * (x * x + z * z), 2 * (y * z - x * w),
            2 * (x * z - y * w),     2 * (y * z + x * w),     1 - 2 * (x * x + y * y)};
}

Rotation from_columns(Vector3 right, Vector3 up, Vector3 back) {
    return {right.x, up.x, back.x,
            right.y, up.y, back.y,
            right.z, up.z, back.z};
}
// clang-format on

CFrame look_at(Vector3 position, Vector3 target) {
    const Vector3 forward = unit(target - position);
    // Near the vertical, Y is almost parallel to forward and the projection below would leave next
    // to nothing of it, so X steps in. Looking straight up gives up (1, 0, 0) and right (0, 0,
    // -1).
    const Vector3 up_hint = std::abs(forward.y) > 0.99f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    // Taking out the hint's share along forward leaves an up that is perpendicular to it.
    const Vector3 up = unit(up_hint - forward * dot(forward, up_hint));
    const Vector3 right = unit(cross(forward, up));
    return {position, from_columns(right, cross(right, forward), -forward)};
}

Vector3 right_vector(const CFrame& frame) {
    return column(frame.rotation, 0);
}

Vector3 up_vector(const CFrame& frame) {
    return column(frame.rotation, 1);
}

Vector3 look_vector(const CFrame& frame) {
    return -column(frame.rotation, 2);
}

CFrame times(const CFrame& a, const CFrame& b) {
    // The columns of a matrix product are the axes of `b` turned by `a`. They are directions, so
    // the position of `a` enters only through the point below.
    const auto turned = [&](int index) { return vector_to_world_space(a, column(b.rotation, index)); };
    return {point_to_world_space(a, b.position), from_columns(turned(0), turned(1), turned(2))};
}

CFrame inverse(const CFrame& frame) {
    const Rotation& r = frame.rotation;
    // Rows handed over as columns make the transpose, which undoes a pure rotation but not a
    // scaled or skewed matrix. The position is turned back as well as negated, so that the frame's
    // own position maps to the origin.
    return {-vector_to_object_space(frame, frame.position), from_columns(row(r, 0), row(r, 1), row(r, 2))};
}

Vector3 point_to_world_space(const CFrame& frame, Vector3 point) {
    return frame.position + vector_to_world_space(frame, point);
}

Vector3 point_to_object_space(const CFrame& frame, Vector3 point) {
    return vector_to_object_space(frame, point - frame.position);
}

Vector3 vector_to_world_space(const CFrame& frame, Vector3 vector) {
    const Rotation& r = frame.rotation;
    return {dot(row(r, 0), vector), dot(row(r, 1), vector), dot(row(r, 2), vector)};
}

Vector3 vector_to_object_space(const CFrame& frame, Vector3 vector) {
    const Rotation& r = frame.rotation;
    return {dot(column(r, 0), vector), dot(column(r, 1), vector), dot(column(r, 2), vector)};
}

Vector3 to_euler_angles_xyz(const CFrame& frame) {
    constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
    const auto [r00, r01, r02, r10, r11, r12, r20, r21, r22] = frame.rotation;
    // At a quarter turn about Y the other two axes coincide, and X takes all of their angle.
    if (!(r02 < 1)) return {std::atan2(r10, r11), kQuarterTurn, 0};
    // Here r10 and r11 are the sine and cosine of z - x, hence the minus sign. Together with the
    // test above, this keeps values that rounding pushed past 1 or -1 away from asin.
    if (r02 <= -1) return {-std::atan2(r10, r11), -kQuarterTurn, 0};
    // Both arguments of each atan2 carry the factor cos y, which is positive between the quarter
    // turns and so cancels.
    return {std::atan2(-r12, r22), std::asin(r02), std::atan2(-r01, r00)};
}

CFrame lerp(const CFrame& from, const CFrame& to, float alpha) {
    const float clamped = std::clamp(alpha, 0.0f, 1.0f);
    std::array<float, 12> blend;
    // The blended axes are not brought back to unit length: halfway between the identity and a
    // half turn about Y, the X and Z axes shrink to about zero.
    std::ranges::transform(components(from), components(to), blend.begin(),
                           [&](float a, float b) { return lerp(a, b, clamped); });
    return std::bit_cast<CFrame>(blend);
}

std::array<float, 12> components(const CFrame& frame) {
    // The cast compiles only while CFrame is trivially copyable and exactly as large as twelve
    // floats; the order of the result is its memory layout.
    return std::bit_cast<std::array<float, 12>>(frame);
}

}  // namespace script::values
