/*
 * Answers geometric questions about one part: its bounds, whether it holds a point, its nearest
 * point, and how rays, spheres and boxes meet it. The point queries first move into the part's own
 * frame, where its box is centred on the origin and aligned with the axes, and turn directions
 * back to the world at the end. Balls branch off to formulas of their own, except in box_contact,
 * which treats them as boxes.
 */
#include "world/part.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace world::part {
namespace {

using math::Vec3;

// Compared with a squared length in cross_ball but with a single component in cross_box.
constexpr float kParallel = 1e-8f;
constexpr float kOnSurface = 1e-5f;
// Place files may round a rotation to three digits, which moves a corner by this share of the radius.
constexpr float kRotationTolerance = 0.002f;

// to_local multiplies by the transpose, which undoes the rotation only while the matrix is
// orthonormal.
Vec3 local_point(const Part& part, Vec3 point) {
    return part.rotation.to_local(point - part.position);
}

Vec3 along_axis(std::size_t axis, float sign) {
    Vec3 direction;
    direction[axis] = sign;
    return direction;
}

// Solves |origin + t * direction| = radius for t. From (0, 0, 5) along (0, 0, -1) with radius 1, a
// = 1, b = -10 and c = 24, so the ray enters at 4 and leaves at 6.
std::optional<Crossing> cross_ball(Vec3 origin, Vec3 direction, float radius, float max_distance) {
    const float a = direction.dot(direction);
    const float b = 2 * origin.dot(direction);
    const float c = origin.dot(origin) - radius * radius;
    const float discriminant = b * b - 4 * a * c;
    // Squares that overflow leave a NaN here, which must be a miss too.
    if (a <= kParallel || radius <= 0 || !(discriminant >= 0)) return std::nullopt;
    const float root = std::sqrt(discriminant);
    const float leaves = (-b + root) / (2 * a);
    // The near root is negative for a ray that starts inside, so it is raised to 0 and the hit is
    // immediate.
    const float enters = std::fmax((-b - root) / (2 * a), 0.0f);
    if (leaves < 0 || enters > max_distance) return std::nullopt;
    return Crossing{enters, (origin + direction * enters).direction_or_zero()};
}

// Narrows the stretch of the ray between entry and exit one axis at a time; the ray misses once
// the stretch is empty. With half.x = 2, a ray from x = -5 along +X gets near = 3 and far = 7, and
// hits at 3 with the normal -X.
std::optional<Crossing> cross_box(Vec3 origin, Vec3 direction, Vec3 half, float max_distance) {
    Crossing entry{0, {1, 0, 0}};
    float exit = max_distance;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        if (std::fabs(direction[axis]) < kParallel) {
            // A parallel ray never crosses these two faces, so it must already run between them.
            // The negated test also makes a NaN origin a miss.
            if (!(std::fabs(origin[axis]) <= half[axis])) return std::nullopt;
            continue;
        }
        float near = (-half[axis] - origin[axis]) / direction[axis];
        float far = (half[axis] - origin[axis]) / direction[axis];
        float sign = -1;
        // A ray that runs towards the negative side enters through the positive face, so the
        // distances and the sign are swapped.
        if (near > far) {
            std::swap(near, far);
            sign = 1;
        }
        if (near > entry.distance) entry = {near, along_axis(axis, sign)};
        exit = std::fmin(exit, far);
        if (entry.distance > exit) return std::nullopt;
    }
    // Decides only when the direction is parallel to all three axes, that is, nearly zero;
    // otherwise the loop has already compared the entry with an exit no greater than max_distance.
    return entry.distance > max_distance ? std::nullopt : std::optional(entry);
}

/// The way out of a box through the face with the smallest gap; ties go to the earlier axis.
Contact through_nearest_face(const Part& part, Vec3 local, Vec3 gaps) {
    std::size_t axis = gaps.y < gaps.x ? 1 : 0;
    if (gaps.z < gaps[axis]) axis = 2;
    // copysign gives a full-length direction even when the local coordinate is 0.
    return {gaps[axis], part.rotation.to_world(along_axis(axis, std::copysign(1.0f, local[axis])))};
}

std::optional<Contact> ball_contact(const Part& ball, Vec3 centre, float radius) {
    const Vec3 local = local_point(ball, centre);
    const float distance = local.length();
    const float reach = ball.size.x * 0.5f + radius;
    // Bodies that only touch are not in contact. The negated form rejects NaN as well.
    if (!(ball.size.x > 0 && distance < reach)) return std::nullopt;
    const Vec3 normal = distance > kOnSurface ? local / distance : math::kUp;
    return Contact{reach - distance, ball.rotation.to_world(normal)};
}

}  // namespace

bool Part::is_finite() const {
    return position.is_finite() && size.is_finite() && rotation.is_finite();
}

float Part::bounding_radius() const {
    return (size * 0.5f).length();
}

math::Box Part::bounds() const {
    const Vec3 half = size.abs() * 0.5f;
    // With the signs cleared, each row sums the most that the half extents can add along one world
    // axis. Half extents (2, 1, 1) turned by 90 degrees of yaw reach (1, 1, 2).
    math::Basis unsigned_rotation = rotation;
    for (float& entry : unsigned_rotation.m) {
        entry = std::fabs(entry);
    }
    Vec3 reach = unsigned_rotation.to_world(half);
    if (shape == Shape::Ball) {
        // Loose parts meet a ball as its box, everything else as a ball, and neither need hold the other.
        reach = reach.max(Vec3::splat(half.x));
    }
    return math::Box::around(position, reach).grown(bounding_radius() * kRotationTolerance);
}

bool Part::contains(Vec3 point) const {
    const Vec3 local = local_point(*this, point);
    const Vec3 half = size * 0.5f;
    return shape == Shape::Ball ? local.length() <= half.x : math::Box{-half, half}.contains(local);
}

Vec3 Part::closest_point(Vec3 point) const {
    const Vec3 local = local_point(*this, point);
    const Vec3 half = size * 0.5f;
    if (shape != Shape::Ball) return position + rotation.to_world(local.clamp(-half, half));
    const float distance = local.length();
    // A point inside the ball is its own nearest point. The tiny-length test also keeps the
    // division below from a divisor near zero.
    if (distance <= math::kTinyLength || distance <= half.x) return point;
    return position + rotation.to_world(local * half.x / distance);
}

std::optional<Crossing> Part::raycast(Vec3 origin, Vec3 direction, float max_distance) const {
    const Vec3 from = local_point(*this, origin);
    const Vec3 along = rotation.to_local(direction);
    // A rotation keeps lengths, so the distance found in the local frame holds in the world and
    // only the normal has to be turned back.
    auto crossing = shape == Shape::Ball ? cross_ball(from, along, size.x * 0.5f, max_distance)
                                         : cross_box(from, along, size * 0.5f, max_distance);
    if (crossing) crossing->normal = rotation.to_world(crossing->normal);
    return crossing;
}

std::optional<Contact> Part::sphere_contact(Vec3 centre, float radius) const {
    if (shape == Shape::Ball) return ball_contact(*this, centre, radius);
    const Vec3 away = centre - closest_point(centre);
    // Beyond the tolerance the centre is outside the box. Closer than that, the difference is too
    // small to give a reliable direction, so the nearest face supplies it.
    if (const float distance = away.length(); distance > kOnSurface) {
        return distance < radius ? std::optional(Contact{radius - distance, away / distance}) : std::nullopt;
    }
    const Vec3 local = local_point(*this, centre);
    Contact contact = through_nearest_face(*this, local, size * 0.5f - local.abs());
    // The centre must first reach the face and then go one radius further. In a cube of size 4, a
    // centre at x = 1.5 has a gap of 0.5, so radius 1 gives a depth of 1.5.
    contact.depth += radius;
    return contact;
}

std::optional<Contact> Part::box_contact(Vec3 centre, Vec3 half_size) const {
    const Vec3 local = local_point(*this, centre);
    // On each axis the overlap is the sum of the half extents less the distance between centres: 1
    // + 2 - 2.5 leaves 0.5. A single axis without overlap separates the boxes.
    const Vec3 overlap = half_size + size * 0.5f - local.abs();
    if (!(overlap.x > 0 && overlap.y > 0 && overlap.z > 0)) return std::nullopt;
    return through_nearest_face(*this, local, overlap);
}

}  // namespace world::part
