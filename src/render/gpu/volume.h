#pragma once

#include <array>
#include <optional>

#include "world/math.h"

namespace render::gpu {

/// Four floats, as a uniform block stores a vector.
struct Vec4 {
    world::math::Vec3 xyz;
    float w = 0;
};

/// The rows of a projection from positions that are relative to the eye.
using Matrix = std::array<Vec4, 4>;

/// The part of the world that a projection shows.
class Volume {
public:
    Volume() = default;

    /// Positions are measured from `eye` before the projection takes them.
    Volume(const Matrix& projection, world::math::Vec3 eye) : eye_(eye) {
        const Vec4& last = projection[3];
        for (std::size_t axis = 0; axis < 3; ++axis) {
            planes_[axis * 2] = {last.xyz + projection[axis].xyz, last.w + projection[axis].w};
            planes_[axis * 2 + 1] = {last.xyz - projection[axis].xyz, last.w - projection[axis].w};
        }
    }

    /// False only when no point of the box is inside.
    bool meets(const world::math::Box& box) const { return is_inside(box, 1); }

    /// Whether all of the box is inside.
    bool holds(const world::math::Box& box) const { return is_inside(box, -1); }

    /// Whether all of the other volume is inside. False when it has no eight corners, as when it is
    /// unbounded.
    bool holds(const Volume& other) const;

    /// The same volume with each face moved out by that many studs.
    Volume widened(float studs) const;

private:
    /// The corners where three faces meet, relative to the eye, unless two of those faces are parallel.
    std::optional<std::array<world::math::Vec3, 8>> corners() const;

    /// Whether, for each plane, the innermost corner (1) or the outermost (-1) lies on its inner side.
    bool is_inside(const world::math::Box& box, float corner) const {
        const world::math::Vec3 centre = box.centre() - eye_;
        const world::math::Vec3 half = (box.max - box.min) * (0.5f * corner);
        for (const Vec4& plane : planes_) {
            if (plane.xyz.dot(centre) + plane.xyz.abs().dot(half) + plane.w < 0) return false;
        }
        return true;
    }

    std::array<Vec4, 6> planes_;
    world::math::Vec3 eye_;
};

}  // namespace render::gpu
