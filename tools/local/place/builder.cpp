/*
 * Turns positions given within nested frames into parts with world positions, and parts into their
 * network form. Builders made by at() share one list and differ only in their frame, so a group of
 * things can be described around its own origin. Everything passes through box(), which appends to
 * the list and numbers the part.
 */
#include "local/place/builder.h"

#include <cmath>
#include <utility>

#include "base/saturate.h"
#include "client/link/numbers.h"

namespace local {
namespace {

// A quaternion holds half the angle: for 90 degrees the sine and cosine are both those of 45. The
// axis must have length 1.
Basis about(Vec3 axis, float degrees) {
    const float half = degrees * world::math::kRadiansPerDegree / 2;
    const Vec3 along = axis * std::sin(half);
    return Basis::from_quaternion({along.x, along.y, along.z, std::cos(half)});
}

}  // namespace

Basis pitched(float degrees) {
    return about({1, 0, 0}, degrees);
}

Basis rolled(float degrees) {
    return about({0, 0, 1}, degrees);
}

// The inner frame applies first, then this one. The turned axes are the columns of the new
// rotation, but the numbers are listed row by row, hence x.x, y.x, z.x.
Frame Frame::operator*(const Frame& inner) const {
    const auto axis = [&](std::size_t index) { return rotation.to_world(inner.rotation.column(index)); };
    const Vec3 x = axis(0), y = axis(1), z = axis(2);
    return {position + rotation.to_world(inner.position), {{x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z}}};
}

Builder Builder::at(Vec3 position, float yaw) const {
    return Builder(parts_, frame_ * Frame{position, Basis::from_yaw(yaw)});
}

world::part::PartId Builder::box(Vec3 centre, Vec3 size, const Stuff& stuff, Basis rotation) const {
    const Frame placed = frame_ * Frame{centre, rotation};
    // The id is the part's place in the list counted from 1, which holds only while nothing is
    // removed from the list.
    parts_.push_back({.id = static_cast<world::part::PartId>(parts_.size() + 1),
                      .position = placed.position,
                      .rotation = placed.rotation,
                      .size = size,
                      .transparency = stuff.transparency,
                      .material = stuff.material,
                      .surfaces = {},
                      .colour = stuff.colour,
                      .collidable = stuff.collidable,
                      .pinned = true});
    return parts_.back().id;
}

void Builder::ball(Vec3 centre, Vec3 size, const Stuff& stuff) const {
    box(centre, size, stuff);
    // Relies on box() having put its part at the end.
    parts_.back().shape = world::part::Shape::Ball;
}

// Transparency becomes opacity in a byte: 0 gives 255, 0.2 gives 204 and 1 gives 0. Values outside
// that range are held at the ends.
net::packet::Part on_the_wire(const world::part::Part& part) {
    const auto [x, y, z, w] = part.rotation.to_quaternion();
    return {part.id,
            {.position = client::connection::triple_of(part.position),
             .size = client::connection::triple_of(part.size),
             .rotation = {x, y, z, w},
             .colour = part.colour,
             .opacity = base::saturate<std::uint8_t>(std::round((1 - part.transparency) * 255)),
             .material = part.material,
             .collidable = part.collidable,
             .kind = std::to_underlying(part.shape),
             .surfaces = part.surfaces}};
}

}  // namespace local
