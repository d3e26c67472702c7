#pragma once

#include <cmath>

#include "mesh/mesh.h"
#include "render/colour.h"
#include "world/math.h"

namespace render {

/// A mesh's three coordinates as a vector.
constexpr world::math::Vec3 vector_of(const mesh::Triple& triple) {
    return {triple[0], triple[1], triple[2]};
}

/// Red, green and blue as a vector, each held between 0 and `most`.
inline world::math::Vec3 vector_of(Rgba colour, float most = 1) {
    return world::math::Vec3{colour.r, colour.g, colour.b}.clamp({}, world::math::Vec3::splat(most));
}

/// A vector as a mesh's three coordinates.
constexpr mesh::Triple triple_of(world::math::Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

/// The box around a mesh's vertices.
inline world::math::Box bounds_of(const mesh::Mesh& mesh) {
    return {vector_of(mesh.min()), vector_of(mesh.max())};
}

/// The product on each axis.
constexpr world::math::Vec3 times(world::math::Vec3 a, world::math::Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

/// `from` at 0, `to` at 1.
constexpr world::math::Vec3 blend(world::math::Vec3 from, world::math::Vec3 to, float amount) {
    return from + (to - from) * amount;
}

/// 0 before `from`, 1 after `to`, and a smooth rise between. `from` may be the larger.
inline float ramp(float from, float to, float value) {
    const float t = world::math::clamp((value - from) / (to - from), 0, 1);
    return t * t * (3 - 2 * t);
}

/// The smallest box that holds both.
inline world::math::Box joined(const world::math::Box& a, const world::math::Box& b) {
    return {a.min.min(b.min), a.max.max(b.max)};
}

/// The axis-aligned box around a turned one that reaches `half` from its centre.
inline world::math::Box box_around(world::math::Vec3 centre, world::math::Basis rotation,
                                   world::math::Vec3 half) {
    for (float& entry : rotation.m) entry = std::abs(entry);
    return world::math::Box::around(centre, rotation.to_world(half.abs()));
}

}  // namespace render
