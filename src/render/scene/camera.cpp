/*
 * Builds a view frame from the eye, target and up vector, and uses it to map viewport points to
 * world directions and world points back to the viewport. Both mappings take their axes from
 * `axes` and their scale from `half_height`, so a change to either one keeps them inverse.
 */
#include "render/scene/camera.h"

#include <cmath>

namespace render::scene {

using world::math::Vec3;

namespace {

Vec3 direction_or(Vec3 vector, Vec3 otherwise) {
    const Vec3 direction = vector.direction_or_zero();
    return direction.is_finite() && direction != Vec3{} ? direction : otherwise;
}

}  // namespace

Camera::Axes Camera::axes() const {
    const Vec3 forward = direction_or(target - eye, {0, 0, -1});
    // A view parallel to `kUp` gives a zero cross product, so +X stands in.
    const Vec3 level_right = direction_or(forward.cross(world::math::kUp), {1, 0, 0});
    const Vec3 right = direction_or(forward.cross(up), level_right);
    return {right, right.cross(forward), forward};
}

float Camera::half_height() const {
    return std::tan(world::math::clamp(field_of_view, 1, 179) * world::math::kRadiansPerDegree / 2);
}

Vec3 Camera::ray_through(std::array<float, 2> point, std::array<float, 2> viewport) const {
    const Axes view = axes();
    const float per_unit = 2 * half_height() / viewport[1];
    const Vec3 across = view.right * ((point[0] - viewport[0] / 2) * per_unit);
    const Vec3 upward = view.up * ((viewport[1] / 2 - point[1]) * per_unit);
    return direction_or(view.forward + across + upward, view.forward);
}

std::optional<Camera::Projected> Camera::project(Vec3 position, std::array<float, 2> viewport) const {
    const Axes view = axes();
    const Vec3 offset = position - eye;
    const float depth = offset.dot(view.forward);
    const float units = viewport[1] / (2 * half_height() * depth);
    const float x = viewport[0] / 2 + offset.dot(view.right) * units;
    const float y = viewport[1] / 2 - offset.dot(view.up) * units;
    // Written as a negated comparison so that a NaN depth is rejected too. The division by a zero
    // depth above is harmless because its result is dropped here.
    if (!(depth > near) || !Vec3{x, y, depth}.is_finite()) return std::nullopt;
    return Projected{{x, y}, depth};
}

}  // namespace render::scene
