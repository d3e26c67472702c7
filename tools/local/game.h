#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "local/companion.h"
#include "local/figure.h"
#include "local/options.h"
#include "local/visit.h"
#include "net/packet.h"

namespace local {

/// The client ticket by which the site tells the server who is coming.
std::string ticket_for(std::uint64_t user_id);

/// The rules of the local game, without sockets, threads or a clock: who is told what.
class Game {
public:
    /// Counts the joins from 0.
    using Seat = std::size_t;

    /// Queues a packet for one client.
    using Send = std::function<void(const net::packet::ServerPacket&)>;

    explicit Game(Options options);

    /// Sends the place to a newcomer, or rejects it. Without a ticket the user ids count from 101.
    Seat join(const net::packet::to_server::Join& join, Transport transport, Send send);

    /// Notes a client's packet and relays it to those whom it concerns.
    void hear(Seat seat, const net::packet::ClientPacket& packet);

    /// Takes a player out of the game, unless that has happened.
    void remove(Seat seat);

    /// Tells a player why, and removes it.
    void kick(Seat seat, std::string reason, std::uint32_t code);

    /// Moves the lift and the companion on by `dt` seconds, and shows every player the others.
    void tick(float dt);

    /// The latest seat of a user.
    std::optional<Seat> seat_of(std::uint32_t user_id) const;

    /// What came from a seat.
    const Visit& visit(Seat seat) const { return players_[seat].visit; }

    /// Sends a seat any packet.
    void send(Seat seat, const net::packet::ServerPacket& packet) const { players_[seat].send(packet); }

private:
    struct Player {
        Visit visit;
        Send send;
        Figure figure;
        // Seconds for which the player still counts as talking.
        float talking = 0;
    };

    void welcome(const Player& newcomer);
    void relay_voice(Player& speaker, const net::packet::to_server::Voice& voice);
    void announce_voice(const Player& speaker) const;
    void broadcast(const net::packet::ServerPacket& packet, const Player* except = nullptr) const;
    void move_lift();
    void show_others_to(const Player& viewer) const;

    const Options options_;
    std::deque<Player> players_;
    Companion companion_;
    Figure companion_figure_{Companion::kUserId};
    double seconds_ = 0;
    float lift_height_ = 0;
};

}  // namespace local
