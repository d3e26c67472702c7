#pragma once

#include <array>
#include <optional>

#include "world/math.h"

namespace render::scene {

/// A perspective view. Whatever numbers it holds, everything derived from it is finite.
struct Camera {
    world::math::Vec3 eye{0, 0, 0};
    world::math::Vec3 target{0, 0, -1};
    world::math::Vec3 up{0, 1, 0};
    /// Vertical, in degrees; taken as 1 to 179.
    float field_of_view = 70;
    float near = 0.2f;
    float far = 8000;

    /// Three unit vectors at right angles.
    struct Axes {
        world::math::Vec3 right;
        world::math::Vec3 up;
        world::math::Vec3 forward;
    };

    /// Which way the view faces. Looks along -Z when the eye and the target give no direction.
    Axes axes() const;

    /// Half the height of the view at a depth of one.
    float half_height() const;

    /// The unit direction through a point of the viewport, counted from its top left corner.
    world::math::Vec3 ray_through(std::array<float, 2> point, std::array<float, 2> viewport) const;

    /// Where a point of the world shows in the viewport.
    struct Projected {
        std::array<float, 2> point;
        /// Studs along the view direction.
        float depth;
    };

    /// The reverse of `ray_through`; none for a point that is not finite or not beyond the near plane.
    std::optional<Projected> project(world::math::Vec3 position, std::array<float, 2> viewport) const;

    bool operator==(const Camera&) const = default;
};

}  // namespace render::scene
