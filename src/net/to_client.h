#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "base/bytes.h"
#include "net/records.h"

/// The packets that a server sends, each with its fields in wire order.
namespace net::packet::to_client {

/// The server has let the player in.
struct Connected {
    static constexpr std::uint8_t kTag = 0x81;
    std::uint32_t user_id = 0;
    std::uint8_t unused_byte = 0;
    Vec3 spawn{};
    /// Only written to the log.
    std::string text{};
    std::uint16_t core_script_year = 0;

    bool operator==(const Connected&) const = default;
};

/// The server will not let the player in.
struct Rejected {
    static constexpr std::uint8_t kTag = 0x82;
    std::string reason{};

    bool operator==(const Rejected&) const = default;
};

/// All parts of the world and what they wear.
struct World {
    static constexpr std::uint8_t kTag = 0x83;
    float unused_float = 0;
    Rgb unused_colour{};
    std::uint16_t unused_number = 0;
    Rgb scene_colour{};
    std::uint8_t unused_byte = 0;
    std::vector<Part> parts{};
    std::vector<PartDressing> dressings{};

    bool operator==(const World&) const = default;
};

/// A snapshot of the players; only the first 65,535 travel.
struct Players {
    static constexpr std::uint8_t kTag = 0x84;
    std::uint32_t unused_number = 0;
    std::vector<PlayerEntry> players{};

    bool operator==(const Players&) const = default;
};

/// The parts of the characters' bodies.
struct Bodies {
    static constexpr std::uint8_t kTag = 0x91;
    std::uint32_t unused_number = 0;
    std::vector<Part> parts{};

    bool operator==(const Bodies&) const = default;
};

/// A place or model file, binary or XML.
struct ClientContent {
    static constexpr std::uint8_t kTag = 0x92;
    base::Bytes file{};

    bool operator==(const ClientContent&) const = default;
};

/// The properties of Lighting.
struct Lighting {
    static constexpr std::uint8_t kTag = 0x93;
    Rgb ambient{};
    Rgb outdoor_ambient{};
    Rgb color_shift_top{};
    Rgb color_shift_bottom{};
    Rgb fog_color{};
    float fog_start = 0;
    float fog_end = 0;
    float brightness = 0;
    float clock_time = 0;
    float geographic_latitude = 0;
    bool outlines = false;
    bool global_shadows = false;
    std::array<std::uint8_t, 2> unused_bytes{};
    bool sky_shown = false;

    bool operator==(const Lighting&) const = default;
};

/// The properties of Terrain.
struct Terrain {
    static constexpr std::uint8_t kTag = 0x94;
    base::Bytes smooth_grid{};
    base::Bytes cluster_grid_v3{};
    base::Bytes material_colors{};
    Rgb water_color{};
    float water_transparency = 0;
    float water_reflectance = 0;
    float water_wave_size = 0;
    float water_wave_speed = 0;

    bool operator==(const Terrain&) const = default;
};

/// A player has come.
struct PlayerJoined {
    static constexpr std::uint8_t kTag = 0x85;
    std::uint32_t user_id = 0;
    std::string name{};
    Appearance appearance{};

    bool operator==(const PlayerJoined&) const = default;
};

/// A player has gone.
struct PlayerLeft {
    static constexpr std::uint8_t kTag = 0x86;
    std::uint32_t user_id = 0;

    bool operator==(const PlayerLeft&) const = default;
};

/// A line that someone said.
struct Chat {
    static constexpr std::uint8_t kTag = 0x87;
    std::uint32_t unused_number = 0;
    std::string speaker{};
    std::string text{};

    bool operator==(const Chat&) const = default;
};

/// A kind that the client decodes and drops.
struct Tag88 {
    static constexpr std::uint8_t kTag = 0x88;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    Shape shape{};

    bool operator==(const Tag88&) const = default;
};

/// A kind that the client decodes and drops.
struct Tag89 {
    static constexpr std::uint8_t kTag = 0x89;
    std::uint32_t value = 0;

    bool operator==(const Tag89&) const = default;
};

/// A part has a new position and rotation.
struct BrickMoved {
    static constexpr std::uint8_t kTag = 0x8A;
    std::uint32_t id = 0;
    Shape shape{};

    bool operator==(const BrickMoved&) const = default;
};

/// A kind that the client decodes and drops.
struct Tag8B {
    static constexpr std::uint8_t kTag = 0x8B;
    float first = 0;
    std::uint32_t second = 0;

    bool operator==(const Tag8B&) const = default;
};

/// The server moves the local character.
struct Teleport {
    static constexpr std::uint8_t kTag = 0x8C;
    Vec3 position{};
    float yaw_degrees = 0;

    bool operator==(const Teleport&) const = default;
};

/// A kind that the client decodes and drops.
struct Tag8D {
    static constexpr std::uint8_t kTag = 0x8D;
    std::uint64_t value = 0;

    bool operator==(const Tag8D&) const = default;
};

/// A kind that the client decodes and drops.
struct Tag8E {
    static constexpr std::uint8_t kTag = 0x8E;
    std::uint8_t first = 0;
    std::string second{};

    bool operator==(const Tag8E&) const = default;
};

/// One encoded frame of another player's voice.
struct Voice {
    static constexpr std::uint8_t kTag = 0x8F;
    std::uint32_t user_id = 0;
    std::uint32_t frame_number = 0;
    /// 0 to 255 for 0.0 to 1.0.
    std::uint8_t gain = 0;
    base::Bytes frame{};

    bool operator==(const Voice&) const = default;
};

/// A player's voice state.
struct VoiceState {
    static constexpr std::uint8_t kTag = 0x90;
    std::uint32_t user_id = 0;
    std::uint8_t state = 0;
    bool talking = false;

    bool operator==(const VoiceState&) const = default;
};

/// An animation that a player started or stopped.
struct Animation {
    static constexpr std::uint8_t kTag = 0x96;
    std::uint32_t user_id = 0;
    std::string animation_id{};
    float fade_time = 0;
    float weight = 0;
    float speed = 0;
    bool playing = false;

    bool operator==(const Animation&) const = default;
};

/// The server has thrown the player out.
struct Kicked {
    static constexpr std::uint8_t kTag = 0x95;
    std::string reason{};
    std::uint32_t code = 0;

    bool operator==(const Kicked&) const = default;
};

/// Any one of the kinds above.
using Any = std::variant<Connected, Rejected, World, Players, Bodies, ClientContent, Lighting, Terrain,
                         PlayerJoined, PlayerLeft, Chat, Tag88, Tag89, BrickMoved, Tag8B, Teleport, Tag8D,
                         Tag8E, Voice, VoiceState, Animation, Kicked>;

}  // namespace net::packet::to_client
