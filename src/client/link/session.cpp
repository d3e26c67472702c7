/*
 * Carries one visit to a server between the link and the game. Each frame's incoming messages pass
 * from `poll_server` to `apply`, which hands every one to the `on` overload for its type, while
 * `report` sends back what the player and the scripts did. `link_` is the state they share: null
 * means offline, and whatever sends tests it first. A kick leaves the link up until the next poll,
 * whereas a rejection or a drop ends it within the batch.
 */
#include "client/link/session.h"

#include <fmt/format.h>

#include "base/number_text.h"
#include "base/print.h"
#include "client/startup/logfile.h"
#include "net/reliable.h"
#include "script/core/voicechat.h"

namespace client::connection {
namespace {

namespace to_server = net::packet::to_server;
using logfile::Level;
using logfile::printable;

constexpr std::chrono::milliseconds kSlowMessage{50};

/// Such as "63.2ms" or "1.5s".
std::string duration_text(std::chrono::nanoseconds time) {
    const auto nanoseconds = static_cast<double>(time.count());
    if (time < std::chrono::seconds(1)) return base::number_text(nanoseconds / 1e6) + "ms";
    return base::number_text(nanoseconds / 1e9) + "s";
}

// A kick is not among these, so messages behind it in the same batch are still applied.
bool ends_the_link(const FromServer& message) {
    return std::holds_alternative<message::Rejected>(message) ||
           std::holds_alternative<message::Dropped>(message);
}

}  // namespace

Session::Session(Game& game, const Launch& launch) : game_(game), launch_(launch) {}

void Session::open(std::unique_ptr<Link> link, std::string player_name) {
    link_ = std::move(link);
    player_name_ = std::move(player_name);
}

void Session::poll_server() {
    // Comes before the messages are taken, so nothing that arrives after a kick's batch is
    // applied.
    if (kicked_for_good_) link_.reset();
    if (link_) apply(link_->take_messages());
}

void Session::apply(std::deque<FromServer> messages) {
    for (FromServer& message : messages) {
        const auto began = Game::Clock::now();
        // The payload is passed as a mutable reference, so that handlers of large messages can
        // move their contents out.
        std::visit([this](auto& payload) { on(payload); }, message);
        if (const auto took = Game::Clock::now() - began; took >= kSlowMessage) {
            logfile::report(Level::Error,
                            fmt::format("{} held the frame for {}", name_of(message), duration_text(took)));
        }
        // Asked after the handler, which has by then set the reason to show. The rest of the batch
        // is discarded.
        if (ends_the_link(message)) return link_.reset();
    }
}

void Session::report(Game::Clock::time_point now) {
    const auto runtime = game_.core ? game_.core->runtime : nullptr;
    // Both queues are emptied before the link is tested, so what scripts queue while offline does
    // not pour out once a link opens.
    auto said = runtime ? runtime->take_said() : std::vector<std::string>();
    auto animated = runtime ? runtime->take_animated() : std::vector<script::runtime::AnimationMoment>();
    if (!link_) return game_.voice.drop_requests();

    link_->send(game_.character.movement(game_.cameras.free));
    if (const auto talking = game_.voice.serve(now, sender()); talking && runtime) {
        // Scripts may know the player by a site id instead of the server's, so the runtime's own
        // answer goes first.
        const std::int64_t user_id = runtime->local_user_id().value_or(local_id_);
        script::voicechat::talking_changed(game_.core->context(), *runtime, user_id, *talking);
    }
    for (std::string& line : said) link_->send(to_server::Chat{std::move(line)});
    for (auto& [animation_id, fade, weight, speed, playing] : animated) {
        link_->send(to_server::Animation{std::move(animation_id), fade, weight, speed, playing});
    }
}

void Session::leave() {
    if (link_) link_->send(to_server::Leave{});
}

voicechat::Sender Session::sender() const {
    if (!link_) return {};
    // Refers to the link itself, so the function must not be called once `link_` has been reset.
    return [&link = *link_](net::packet::ClientPacket packet) { link.send(std::move(packet)); };
}

void Session::on(const message::AssetRefused& refused) {
    std::string text = fmt::format("Tarnel failed to load {} because {}", refused.reference, refused.reason);
    logfile::report(Level::Error, printable(text));
    if (game_.core) game_.core->runtime->scheduler().note(std::move(text), script::scheduler::LogKind::Error);
}

void Session::on(const message::Kicked& kicked) {
    // Written directly and not through `end`, so a second kick in one batch replaces the first
    // one's text.
    game_.shown_reason = fmt::format("{} (Error Code: {})", kicked.reason, kicked.code);
    kicked_for_good_ = true;
}

void Session::on(const message::Rejected& rejected) {
    base::print_error("rejected: " + rejected.reason);
    end(rejected.reason);
}

void Session::on(const message::Dropped& dropped) {
    logfile::report(Level::Error, "disconnected: " + printable(dropped.reason));
    logfile::report(Level::Error, "link: " + net::reliable::tally::read_out());
    end("Lost the connection to the game server. " + dropped.reason);
}

void Session::end(std::string reason) {
    // A server hangs up on a player that it has kicked, and the kick says more.
    if (!kicked_for_good_) game_.shown_reason = std::move(reason);
}

}  // namespace client::connection
