/*
 * Runs the shared village: seats players, passes on what they say and do, and on each tick moves
 * the lift, the companion and the figures before showing them to everyone playing. A seat is an
 * index into players_; leaving only clears the playing flag, so that later seats keep their
 * numbers. hear records a packet in the player's visit, from which tick takes the movement. join
 * and hear bring events in, and broadcast carries them out to those playing.
 */
#include "local/game.h"

#include <algorithm>
#include <utility>

#include "base/number_text.h"
#include "base/overloaded.h"
#include "client/link/numbers.h"
#include "local/place/place.h"
#include "local/place/village.h"

namespace local {
namespace {

namespace to_client = net::packet::to_client;
namespace to_server = net::packet::to_server;

constexpr std::string_view kTicketPrefix = "user-";
constexpr std::uint32_t kFirstGuest = 101;
constexpr std::uint32_t kJoinedTwice = 2;
constexpr float kTalkingSeconds = 0.3f;

// "user-101" gives 101, and a ticket without the prefix gives nothing, which join turns into a
// guest's number.
std::optional<std::uint32_t> user_on(std::string_view ticket) {
    if (!ticket.starts_with(kTicketPrefix)) return std::nullopt;
    return base::parse_integer<std::uint32_t>(ticket.substr(kTicketPrefix.size()));
}

to_client::BrickMoved lift_at(float height) {
    // This is a copy, so the height is added to the lift's built position each time and doesn't
    // pile up in the place.
    auto [id, shape] = the_place().lift;
    shape.position[1] += height;
    return {id, shape};
}

}  // namespace

std::string ticket_for(std::uint64_t user_id) {
    return std::string(kTicketPrefix) + std::to_string(user_id);
}

Game::Game(Options options) : options_(std::move(options)) {
    // A step of no time gives the figure its first movement without setting the companion walking.
    companion_figure_.step(companion_.step(the_place().space, 0), 0);
}

Game::Seat Game::join(const to_server::Join& join, Transport transport, Send send) {
    const Seat seat = players_.size();
    // A guest's number follows the seat: seat 0 gets 101 and seat 2 gets 103.
    const std::uint32_t user_id = user_on(join.ticket).value_or(kFirstGuest + seat);
    // The search must come before the newcomer is added, or it would find the newcomer's own seat.
    if (const auto earlier = seat_of(user_id))
        kick(*earlier, "You joined from another window.", kJoinedTwice);

    Player& player = players_.emplace_back(Visit{user_id, transport, join}, std::move(send), Figure(user_id));
    // A rejected player keeps the seat but is never marked as playing here, so broadcasts pass it
    // by.
    if (options_.rejection) {
        player.send(to_client::Rejected{*options_.rejection});
        return seat;
    }
    welcome(player);
    // The newcomer is marked as playing only after this, so it isn't told of its own arrival, here
    // or in the loop in welcome.
    broadcast(to_client::PlayerJoined{user_id, join.name});
    player.visit.playing = true;
    return seat;
}

void Game::welcome(const Player& newcomer) {
    const Place& place = the_place();
    newcomer.send(to_client::Connected{.user_id = newcomer.visit.user_id,
                                       .spawn = client::connection::triple_of(village::kSpawn),
                                       .text = "Tarn Village",
                                       .core_script_year = options_.core_script_year});
    newcomer.send(place.lighting);
    newcomer.send(place.terrain);
    newcomer.send(place.content);
    newcomer.send(place.world);
    // move_lift only reports changes, so a newcomer who joins while the lift stands still has to
    // be told its height here.
    newcomer.send(lift_at(lift_height_));
    for (const Player& other : players_) {
        if (!other.visit.playing) continue;
        newcomer.send(to_client::PlayerJoined{other.visit.user_id, other.visit.join.name});
        // Voice states are otherwise sent only when they change, so the present one is passed on
        // now.
        newcomer.send(to_client::VoiceState{other.visit.user_id, other.visit.muted, other.talking > 0});
    }
    if (!options_.companion) return;
    newcomer.send(to_client::PlayerJoined{Companion::kUserId, std::string(Companion::kName)});
    companion_.greet(newcomer.visit.join.name);
}

void Game::hear(Seat seat, const net::packet::ClientPacket& packet) {
    Player& player = players_[seat];
    // Comes before the branches because they read the visit: the one for VoiceMuted ignores its
    // packet and announces the visit's own flag.
    player.visit.note(packet);
    if (!player.visit.playing) return;
    const std::uint32_t id = player.visit.user_id;
    std::visit(base::Overloaded{
                   [&](const to_server::Chat& line) {
                       // Chat goes back to its speaker too, while an animation goes only to the
                       // others.
                       broadcast(to_client::Chat{id, player.visit.join.name, line.text});
                       companion_.hear();
                   },
                   [&](const to_server::Animation& track) {
                       broadcast(to_client::Animation{id, track.animation_id, track.fade_time, track.weight,
                                                      track.speed, track.playing},
                                 &player);
                   },
                   [&](const to_server::Voice& voice) { relay_voice(player, voice); },
                   [&](const to_server::VoiceMuted&) { announce_voice(player); },
                   [&](const to_server::Leave&) { remove(seat); },
                   [](const auto&) {},
               },
               packet);
}

void Game::relay_voice(Player& speaker, const to_server::Voice& voice) {
    const std::uint32_t id = speaker.visit.user_id;
    // Each frame of voice sets the countdown back to 0.3 seconds. Only the first after a silence
    // finds it run out, so the start of talking is announced once, ahead of the sound.
    if (std::exchange(speaker.talking, kTalkingSeconds) <= 0) announce_voice(speaker);
    for (const Player& listener : players_) {
        if (!listener.visit.playing || &listener == &speaker || listener.visit.muted_users.contains(id))
            continue;
        listener.send(to_client::Voice{id, voice.frame_number, 255, voice.frame});
    }
}

void Game::announce_voice(const Player& speaker) const {
    broadcast(to_client::VoiceState{speaker.visit.user_id, speaker.visit.muted, speaker.talking > 0},
              &speaker);
}

void Game::remove(Seat seat) {
    Visit& visit = players_[seat].visit;
    // The flag falls before the broadcast, so the one who leaves isn't sent the notice, and a
    // second removal says nothing. That lets join kick a seat whose player has already left.
    if (std::exchange(visit.playing, false)) broadcast(to_client::PlayerLeft{visit.user_id});
}

void Game::kick(Seat seat, std::string reason, std::uint32_t code) {
    send(seat, to_client::Kicked{std::move(reason), code});
    remove(seat);
}

void Game::tick(float dt) {
    // The place stands still while nobody is in it, so that the first player always finds it the same.
    if (std::ranges::none_of(players_, &Visit::playing, &Player::visit)) return;
    seconds_ += dt;
    move_lift();
    if (options_.companion) {
        companion_figure_.step(companion_.step(the_place().space, dt), dt);
        if (auto line = companion_.take_line()) {
            broadcast(to_client::Chat{Companion::kUserId, std::string(Companion::kName), *std::move(line)});
        }
    }
    for (Player& player : players_) {
        if (!player.visit.playing) continue;
        if (player.visit.movement) player.figure.step(*player.visit.movement, dt);
        // With 0.05 seconds left and a dt of 0.1, the countdown drops to -0.05 and the end of
        // talking is announced. The first test then fails until new voice arrives, so this happens
        // once.
        if (player.talking > 0 && (player.talking -= dt) <= 0) announce_voice(player);
    }
    // A loop of its own, so that each viewer sees all figures after this tick's step. In the loop
    // above, early viewers would get later players as they were a tick ago.
    for (const Player& player : players_) {
        if (player.visit.playing) show_others_to(player);
    }
}

void Game::move_lift() {
    const float height = village::lift_height(seconds_);
    // Sends nothing while the height stays exactly the same.
    if (std::exchange(lift_height_, height) != height) broadcast(lift_at(height));
}

// A client draws its own character itself.
void Game::show_others_to(const Player& viewer) const {
    to_client::Players snapshot;
    to_client::Bodies bodies;
    const auto show = [&](const Figure& figure) {
        snapshot.players.push_back(figure.entry());
        // The viewer is told by address, so show must be given the figure in players_ itself and
        // not a copy. The viewer still has its line in the snapshot. Leaving out its body shifts
        // the part ids, so one figure's ids can differ between viewers.
        if (&figure != &viewer.figure) figure.add_to(bodies.parts);
    };
    if (options_.companion) show(companion_figure_);
    for (const Player& player : players_) {
        // Until a first movement arrives there is no position to show, so the player is left out
        // for everyone, itself included.
        if (player.visit.playing && player.visit.movement) show(player.figure);
    }
    viewer.send(std::move(snapshot));
    viewer.send(std::move(bodies));
}

void Game::broadcast(const net::packet::ServerPacket& packet, const Player* except) const {
    for (const Player& player : players_) {
        if (player.visit.playing && &player != except) player.send(packet);
    }
}

std::optional<Game::Seat> Game::seat_of(std::uint32_t user_id) const {
    // Goes from the newest seat back, as a user who has joined again holds several and only the
    // latest can still be playing. The test comes before the decrement, so the unsigned seat ends
    // the loop properly at 0 and with no players.
    for (Seat seat = players_.size(); seat-- > 0;) {
        if (players_[seat].visit.user_id == user_id) return seat;
    }
    return std::nullopt;
}

}  // namespace local
