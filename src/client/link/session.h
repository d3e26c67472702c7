#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "client/app/game.h"
#include "client/link/link.h"
#include "client/link/roster.h"
#include "client/link/world_tree.h"
#include "client/startup/launch.h"

namespace client::connection {

/// A game's visit to a server: it applies the server's messages, and reports what the player does.
class Session {
public:
    /// Both must outlive it. There is no link until `open`.
    Session(Game& game, const Launch& launch);

    /// Begins to play over a link, under the name that it was opened with.
    void open(std::unique_ptr<Link> link, std::string player_name);

    /// Whether there is a link.
    bool online() const { return link_ != nullptr; }

    /// Applies the messages that the link has ready, first hanging up if the last ones held a kick.
    void poll_server();

    /// Applies messages in order, up to one that ends the link.
    void apply(std::deque<FromServer> messages);

    /// Sends this frame's movement and voice, and the chat lines and animations that scripts queued.
    /// Without a link they are dropped.
    void report(Game::Clock::time_point now);

    /// Says goodbye, if there is a link.
    void leave();

    /// What queues a packet on the link; empty without one.
    voicechat::Sender sender() const;

    /// How many players the last snapshot listed, and how many of them were not the local one.
    std::size_t players() const { return players_; }
    std::size_t other_players() const { return other_players_; }

private:
    void on(const message::Connected& connected);
    void on(message::World& world);
    void on(message::Ground& ground);
    void on(const message::ClientContent& content);
    void on(const message::Lighting& lighting);
    void on(message::Terrain& terrain);
    void on(message::Bodies& bodies);
    void on(const message::BrickMoved& moved);

    void on(const message::Players& snapshot);
    void on(const message::PlayerJoined& joined);
    void on(const message::PlayerLeft& left);
    void on(const message::Chat& chat);
    void on(const message::Animation& animation);
    void on(const message::Voice& voice);
    void on(const message::VoiceState& state);
    void on(const message::Teleport& teleport);

    void on(const message::AssetRefused& refused);
    void on(const message::Kicked& kicked);
    void on(const message::Rejected& rejected);
    void on(const message::Dropped& dropped);

    void welcome_the_player(Core& core);
    void end(std::string reason);

    Game& game_;
    const Launch& launch_;
    std::unique_ptr<Link> link_;
    std::string player_name_;
    /// As the server knows the player.
    std::uint32_t local_id_ = 0;
    bool rig_chosen_ = false;
    /// Set by a kick and never cleared: the next poll hangs up, and no later reason replaces the kick's.
    bool kicked_for_good_ = false;
    std::size_t players_ = 0;
    std::size_t other_players_ = 0;
    GroundParts ground_;
    Roster roster_;
};

}  // namespace client::connection
