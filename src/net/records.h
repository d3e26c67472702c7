#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "net/wire.h"

namespace net::packet {

using wire::Rgb;
using wire::Vec3;

/// The look and placement of one part; 54 bytes on the wire. Lengths are in studs.
struct Shape {
    Vec3 position{};
    Vec3 size{};
    /// A quaternion: x, y, z, w.
    std::array<float, 4> rotation{0, 0, 0, 1};
    Rgb colour{};
    /// 255 is opaque, 0 is not drawn.
    std::uint8_t opacity = 255;
    /// A value of the Material enumeration.
    std::uint16_t material = 0;
    bool collidable = true;
    /// 0 to 4 are the primitive shapes, 5 to 10 the body parts of `form::body_part`.
    std::uint8_t kind = 0;
    /// The surface types of Right, Top, Back, Left, Bottom and Front.
    std::array<std::uint8_t, 6> surfaces{};

    bool operator==(const Shape&) const = default;
};

/// A player's appearance, which the client carries unread. The defaults are what it joins with.
struct Appearance {
    std::array<std::uint8_t, 18> bytes = {255, 255, 255, 255, 255, 255, 255, 255, 255,
                                          255, 255, 255, 255, 255, 255, 255, 255, 255};
    base::Bytes data{};
    float value = 1;

    bool operator==(const Appearance&) const = default;
};

/// What one part wears. An empty reference means none.
struct Dressing {
    std::string mesh{};
    /// When empty, the mesh takes `texture`.
    std::string mesh_texture{};
    /// The zero vector stands for 1, 1, 1.
    Vec3 mesh_scale{};
    /// The texture of a part that is drawn as a box.
    std::string texture{};
    /// For a part that is drawn as a plain box.
    float reflectance = 0;

    bool operator==(const Dressing&) const = default;
};

/// A part of the world or of a body.
struct Part {
    std::uint32_t id = 0;
    Shape shape{};

    bool operator==(const Part&) const = default;
};

/// The dressing of the part with an id.
struct PartDressing {
    std::uint32_t id = 0;
    Dressing dressing{};

    bool operator==(const PartDressing&) const = default;
};

/// Where a player is and how they fare; 46 bytes on the wire.
struct PlayerEntry {
    std::uint32_t user_id = 0;
    Vec3 position{};
    Vec3 unused_vector{};
    float yaw_radians = 0;
    float unused_float = 0;
    float health = 0;
    float max_health = 0;
    std::array<std::uint8_t, 2> unused_bytes{};

    bool operator==(const PlayerEntry&) const = default;
};

/// Writes a shape record.
void write_shape(wire::Writer& writer, const Shape& shape);

/// Reads a shape record.
wire::WireResult<Shape> read_shape(wire::Cursor& cursor);

/// Writes an appearance record.
void write_appearance(wire::Writer& writer, const Appearance& appearance);

/// Reads an appearance record.
wire::WireResult<Appearance> read_appearance(wire::Cursor& cursor);

/// Reads a dressing record.
wire::WireResult<Dressing> read_dressing(wire::Cursor& cursor);

/// The version text of the join packet.
constexpr std::string_view version_b() {
    return "TRN-2.1.8";
}

namespace form {

/// The shape kind of "Head", "Torso", "Left Arm", "Right Arm", "Left Leg" or "Right Leg".
std::optional<std::uint8_t> body_part(std::string_view name);

}  // namespace form
}  // namespace net::packet
