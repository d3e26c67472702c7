#pragma once

#include <cstdint>
#include <vector>

#include "net/records.h"
#include "world/part.h"

namespace local {

using world::math::Basis;
using world::math::Vec3;

/// A turn about the X axis, in degrees.
Basis pitched(float degrees);

/// A turn about the Z axis, in degrees.
Basis rolled(float degrees);

/// A position and a rotation within which other things are placed.
struct Frame {
    Vec3 position;
    Basis rotation;

    /// Where something lies that is at `inner` within this frame.
    Frame operator*(const Frame& inner) const;
};

/// What a part is made of.
struct Stuff {
    world::part::Colour colour{};
    /// A value of the Material enumeration.
    std::uint16_t material = world::part::kPlastic;
    float transparency = 0;
    bool collidable = true;
};

/// What can be walked on and bumped into, but not seen.
inline constexpr Stuff kUnseen{.transparency = 1};

/// Adds pinned, smooth parts to a list within a frame of its own, numbering them from 1.
class Builder {
public:
    explicit Builder(std::vector<world::part::Part>& parts, Frame frame = {})
        : parts_(parts), frame_(frame) {}

    /// A builder whose origin is at `position`, turned by `yaw` degrees.
    Builder at(Vec3 position, float yaw = 0) const;

    /// Adds a box about its centre and answers its id.
    world::part::PartId box(Vec3 centre, Vec3 size, const Stuff& stuff, Basis rotation = {}) const;

    /// Adds a box that stands on `foot`.
    void block(Vec3 foot, Vec3 size, const Stuff& stuff) const {
        box(foot + Vec3{0, size.y / 2, 0}, size, stuff);
    }

    /// Adds a ball, which may be drawn squashed.
    void ball(Vec3 centre, Vec3 size, const Stuff& stuff) const;

private:
    std::vector<world::part::Part>& parts_;
    Frame frame_;
};

/// A part as it travels.
net::packet::Part on_the_wire(const world::part::Part& part);

}  // namespace local
