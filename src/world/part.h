#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "world/math.h"

namespace world::part {

/// Names a part within one space.
using PartId = std::uint32_t;

/// Red, green and blue.
using Colour = std::array<std::uint8_t, 3>;

/// The surface types of the faces Right, Top, Back, Left, Bottom and Front.
using Surfaces = std::array<std::uint8_t, 6>;

/// The material of a part that names none.
inline constexpr std::uint16_t kPlastic = 256;

/// How a part is drawn. A ball collides as a ball, everything else as its full box.
enum class Shape : std::uint8_t { Block, Wedge, CornerWedge, Cylinder, Ball };

/// Where a ray meets a part.
struct Crossing {
    /// In units of the length of the ray's direction.
    float distance = 0;
    /// In world coordinates; zero for a ray that starts at a ball's centre.
    math::Vec3 normal;
};

/// How far two bodies overlap, and the way out for the one that moves.
struct Contact {
    float depth = 0;
    math::Vec3 normal;
};

/// Replaces `deepest` with `contact` when that is strictly deeper.
inline void keep_deepest(std::optional<Contact>& deepest, const std::optional<Contact>& contact) {
    if (contact && (!deepest || contact->depth > deepest->depth)) deepest = contact;
}

/// One simulated part. The defaults are those of a Part instance without properties.
struct Part {
    /// 0 asks the space to assign an id.
    PartId id = 0;
    /// The centre, in studs.
    math::Vec3 position{};
    math::Basis rotation{};
    /// Full extents along the local axes; a ball's diameter is `size.x`.
    math::Vec3 size{4, 1.2f, 2};
    float friction = 0.3f;
    float elasticity = 0.5f;
    /// Studs per second.
    math::Vec3 velocity{};
    /// 0 is opaque, 1 invisible.
    float transparency = 0;
    std::uint16_t material = kPlastic;
    Surfaces surfaces{0, 3, 0, 0, 4, 0};
    Colour colour{163, 162, 165};
    Shape shape = Shape::Block;
    /// Whether rays, floors, boxes and overlaps meet it.
    bool collidable = true;
    /// Whether it is fixed in place.
    bool pinned = false;
    /// Whether it is an enabled Seat or VehicleSeat.
    bool seat = false;
    bool vehicle_seat = false;

    /// Whether position, size and rotation are all finite, so that the part is somewhere.
    bool is_finite() const;

    /// The radius of the sphere through the corners of its box.
    float bounding_radius() const;

    /// An axis-aligned box that holds the part, with a little room for a rotation that is not quite exact.
    math::Box bounds() const;

    /// Whether the point lies inside the part or on its surface.
    bool contains(math::Vec3 point) const;

    /// The point of the part that is nearest to `point`.
    math::Vec3 closest_point(math::Vec3 point) const;

    /// The first crossing within `max_distance`. A ray from inside hits at 0; in a box with the normal +X.
    std::optional<Crossing> raycast(math::Vec3 origin, math::Vec3 direction, float max_distance) const;

    /// How a sphere overlaps the part, if it does.
    std::optional<Contact> sphere_contact(math::Vec3 centre, float radius) const;

    /// How a box overlaps the part's box, if it does. The box is taken to be aligned with the part.
    std::optional<Contact> box_contact(math::Vec3 centre, math::Vec3 half_size) const;

    bool operator==(const Part&) const = default;
};

}  // namespace world::part
