#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>

#include "net/records.h"
#include "world/math.h"

/// The numbers of packets, as the world takes them.
namespace client::connection {

/// A packet's three coordinates as a vector.
constexpr world::math::Vec3 vector_of(const net::packet::Vec3& triple) {
    return {triple[0], triple[1], triple[2]};
}

/// A vector as a packet's three coordinates.
constexpr net::packet::Vec3 triple_of(world::math::Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

/// How a shape is turned.
inline world::math::Basis rotation_of(const net::packet::Shape& shape) {
    const auto [x, y, z, w] = shape.rotation;
    return world::math::Basis::from_quaternion({x, y, z, w});
}

/// Whether none of the numbers is infinite or NaN.
inline bool all_finite(std::span<const float> numbers) {
    return std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); });
}

inline bool all_finite(std::initializer_list<float> numbers) {
    return all_finite(std::span(numbers));
}

/// Whether a shape's position and rotation are finite.
inline bool is_somewhere(const net::packet::Shape& shape) {
    return all_finite(shape.position) && all_finite(shape.rotation);
}

}  // namespace client::connection
