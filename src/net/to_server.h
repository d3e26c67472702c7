#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "base/bytes.h"
#include "net/records.h"

/// The packets that a client sends, each with its fields in wire order.
namespace net::packet::to_server {

/// The first record of a link.
struct Join {
    static constexpr std::uint8_t kTag = 1;
    std::string name{};
    std::string ticket{};
    std::uint32_t always_one = 1;
    std::string version{version_b()};
    Appearance appearance{};

    bool operator==(const Join&) const = default;
};

/// Where the local character is; sent every frame.
struct Movement {
    static constexpr std::uint8_t kTag = 2;
    Vec3 position{};
    Vec3 velocity{};
    float yaw_degrees = 0;
    float camera_pitch = 0;
    std::uint8_t humanoid_state = 0;

    bool operator==(const Movement&) const = default;
};

/// A line that the player said.
struct Chat {
    static constexpr std::uint8_t kTag = 3;
    std::string text{};

    bool operator==(const Chat&) const = default;
};

/// A kind that the client never sends.
struct Tag4 {
    static constexpr std::uint8_t kTag = 4;
    Shape shape{};

    bool operator==(const Tag4&) const = default;
};

/// A kind that the client never sends.
struct Tag5 {
    static constexpr std::uint8_t kTag = 5;
    std::uint32_t value = 0;

    bool operator==(const Tag5&) const = default;
};

/// A kind that the client never sends, with the fields of `BrickMoved`.
struct Tag6 {
    static constexpr std::uint8_t kTag = 6;
    std::uint32_t id = 0;
    Shape shape{};

    bool operator==(const Tag6&) const = default;
};

/// A kind that the client never sends.
struct Tag7 {
    static constexpr std::uint8_t kTag = 7;
    std::uint32_t first = 0;
    std::uint8_t second = 0;

    bool operator==(const Tag7&) const = default;
};

/// A kind that the client never sends.
struct Tag8 {
    static constexpr std::uint8_t kTag = 8;
    std::uint64_t value = 0;

    bool operator==(const Tag8&) const = default;
};

/// A kind that the client never sends.
struct Tag9 {
    static constexpr std::uint8_t kTag = 9;
    std::uint8_t value = 0;

    bool operator==(const Tag9&) const = default;
};

/// One captured and encoded voice frame.
struct Voice {
    static constexpr std::uint8_t kTag = 10;
    std::uint32_t frame_number = 0;
    base::Bytes frame{};

    bool operator==(const Voice&) const = default;
};

/// The state of the player's own microphone.
struct VoiceMuted {
    static constexpr std::uint8_t kTag = 11;
    bool muted = false;

    bool operator==(const VoiceMuted&) const = default;
};

/// The player muted or unmuted another.
struct MutePlayer {
    static constexpr std::uint8_t kTag = 12;
    std::uint32_t user_id = 0;
    bool muted = false;

    bool operator==(const MutePlayer&) const = default;
};

/// The player quits.
struct Leave {
    static constexpr std::uint8_t kTag = 13;

    bool operator==(const Leave&) const = default;
};

/// An animation that local scripts started or stopped.
struct Animation {
    static constexpr std::uint8_t kTag = 14;
    std::string animation_id{};
    float fade_time = 0;
    float weight = 0;
    float speed = 0;
    bool playing = false;

    bool operator==(const Animation&) const = default;
};

/// Any one of the kinds above.
using Any = std::variant<Join, Movement, Chat, Tag4, Tag5, Tag6, Tag7, Tag8, Tag9, Voice, VoiceMuted,
                         MutePlayer, Leave, Animation>;

}  // namespace net::packet::to_server
