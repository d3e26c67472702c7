/*
 * Converts rotations between yaw angles, quaternions and row-order matrices, and gives vectors
 * their debug text. The functions share no state. For a true rotation matrix, from_quaternion
 * turns the result of to_quaternion back into the same rotation.
 */
#include "world/math.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/number_text.h"
#include "world/bounds_check.h"

namespace world::math {

std::string to_string(Vec3 vector) {
    return fmt::format("Vec3 {{ x: {}, y: {}, z: {} }}", base::number_text(vector.x),
                       base::number_text(vector.y), base::number_text(vector.z));
}

Basis Basis::from_yaw(float degrees) {
    const float angle = degrees * kRadiansPerDegree;
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    // At 90 degrees cos is 0 and sin is 1, so m[6] is -1 and yaw() reads back atan2(1, 0), which
    // is 90 degrees.
    return {{cos, 0, sin, 0, 1, 0, -sin, 0, cos}};
}

Basis Basis::from_quaternion(Quaternion quaternion) {
    auto [x, y, z, w] = quaternion;
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    if (length < kTinyLength) return {};
    x /= length;
    y /= length;
    z /= length;
    w /= length;
    return {{
        1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w),  //
        2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w),  //
        2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y),  //
    }};
}

float Basis::yaw() const {
    return std::atan2(-m[6], m[0]) * kDegreesPerRadian;
}

Quaternion Basis::to_quaternion() const {
    const auto [m00, m01, m02, m10, m11, m12, m20, m21, m22] = m;
    // Solve for a large component first, so that the others come from a safe division.
    if (const float trace = m00 + m11 + m22; trace > 0) {
        // For a true rotation the trace is 4w² - 1, so s is twice w and the differences times k
        // give x, y and z. The identity has trace 3, hence s = 2 and w = 1.
        const float s = std::sqrt(trace + 1);
        const float k = 0.5f / s;
        return {(m21 - m12) * k, (m02 - m20) * k, (m10 - m01) * k, 0.5f * s};
    }
    // The largest diagonal entry marks the largest of x, y and z. A half turn about X has m00 = 1
    // and the others -1, so s = 2 and x = 1.
    if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1 + m00 - m11 - m22);
        const float k = 0.5f / s;
        return {0.5f * s, (m01 + m10) * k, (m02 + m20) * k, (m21 - m12) * k};
    }
    if (m11 > m22) {
        const float s = std::sqrt(1 + m11 - m00 - m22);
        const float k = 0.5f / s;
        return {(m01 + m10) * k, 0.5f * s, (m12 + m21) * k, (m02 - m20) * k};
    }
    const float s = std::sqrt(1 + m22 - m00 - m11);
    const float k = 0.5f / s;
    return {(m02 + m20) * k, (m12 + m21) * k, 0.5f * s, (m10 - m01) * k};
}

Vec3 Basis::column(std::size_t index) const {
    // Index 3 would read m[9], past the end of the array.
    check_index(index, 3);
    return {m[index], m[index + 3], m[index + 6]};
}

bool Basis::is_finite() const {
    return std::ranges::all_of(m, [](float entry) { return std::isfinite(entry); });
}

}  // namespace world::math
