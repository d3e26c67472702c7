#pragma once

#include <cmath>

#include "dod/geometry.h"

/// Scripts see every rounding step of these formulas, so their order of operations is fixed.
namespace script::values {

using Vector3 = dod::types::Vector3;

constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(Vector3 v) {
    return {-v.x, -v.y, -v.z};
}
constexpr Vector3 operator*(Vector3 v, float factor) {
    return {v.x * factor, v.y * factor, v.z * factor};
}
constexpr Vector3 operator/(Vector3 v, float divisor) {
    return {v.x / divisor, v.y / divisor, v.z / divisor};
}

constexpr float dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// Extrapolates for an `alpha` outside 0 to 1.
constexpr Vector3 lerp(Vector3 from, Vector3 to, float alpha) {
    return from + (to - from) * alpha;
}

/// Whether no component is a NaN or an infinity.
inline bool is_finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline float magnitude(Vector3 v) {
    return std::sqrt(dot(v, v));
}

/// The vector at length 1; zero for one shorter than 1e-8.
inline Vector3 unit(Vector3 v) {
    const float length = magnitude(v);
    return length < 1e-8f ? Vector3{} : v / length;
}

}  // namespace script::values
