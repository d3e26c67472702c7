#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "net/packet.h"

namespace local {

/// How a client is connected.
enum class Transport { Udp, Tcp };

/// What one client has sent since it asked to join.
struct Visit {
    std::uint32_t user_id = 0;
    Transport transport = Transport::Udp;
    net::packet::to_server::Join join;

    /// How many movement packets came, those from before the character spawned included.
    std::size_t movements = 0;
    /// The latest one of the spawned character.
    std::optional<net::packet::to_server::Movement> movement;
    /// Studs, over the ground.
    float walked = 0;
    std::size_t jumps = 0;

    std::vector<std::string> chat;
    std::vector<net::packet::to_server::Animation> animations;
    std::size_t voice_frames = 0;
    /// A client starts with its microphone off.
    bool muted = true;
    /// The users whom this one does not want to hear.
    std::set<std::uint32_t> muted_users;

    /// Whether the client said that it leaves.
    bool left = false;
    /// False after leaving, a rejection, a kick or the end of the link.
    bool playing = false;

    /// Takes note of one more packet.
    void note(const net::packet::ClientPacket& packet);
};

}  // namespace local
