/*
 * Serves clients over TCP and UDP while one thread accepts them and ticks the game about sixty
 * times a second. Each client has a thread of its own, which passes the packets it reads to the
 * game and is the only one to write to that connection. What the game sends goes the other way,
 * through the client's Line: it is encoded, queued, and written when the thread next empties the
 * queue. Game does no locking itself, so every call on it here is made under mutex_. Changes to
 * visits are then announced through changed_, on which wait_for sleeps.
 */
#include "local/game_server.h"

#include <vector>

#include "base/channel.h"
#include "base/fatal.h"

namespace local {
namespace {

using namespace std::chrono_literals;

constexpr const char* kAnyPort = "127.0.0.1:0";
// Counted in nanoseconds, a sixtieth of a second is 16,666,666; whole milliseconds would cut it to
// 16 and give 62.5 ticks a second.
constexpr auto kTick = std::chrono::nanoseconds(1s) / 60;
constexpr float kLongestTickSeconds = 0.1f;
constexpr int kPortAttempts = 100;

}  // namespace

/// The way to one client's thread.
struct GameServer::Line {
    Transport transport;
    net::Waker wake;
    base::Channel<base::Bytes> records;
    // Empty until the client's Join has been heard. It is read and written under mutex_.
    std::optional<Game::Seat> seat;

    // May be called from any thread. The wake gets the client's thread out of a waiting read, so
    // that the record goes out without delay.
    void send(base::Bytes record) {
        if (records.send(std::move(record))) wake();
    }
};

// The thread starts last because run() uses the listeners without a lock. Its member is also
// declared last, so it is stopped and joined before anything it uses is destroyed.
GameServer::GameServer(const Options& options) : game_(options) {
    listen(options);
    thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
}

// A port that is free for TCP may be taken for UDP. Without UDP it must be free too, to refuse datagrams.
void GameServer::listen(const Options& options) {
    for (int attempt = 0; attempt < kPortAttempts; ++attempt) {
        // The new listener is bound before emplace closes the old one, so an attempt cannot be
        // given the port that has just failed.
        tcp_.emplace(net::tcp::TcpListener::bind(kAnyPort).value());
        if (listen_on_udp(options)) return;
    }
    base::fatal("no loopback port is free for both TCP and UDP");
}

// Answers false when the UDP side of the TCP port is taken, and listen() then tries another port.
// With loss, the relay holds the public port and the real UDP listener sits behind it on a port of
// its own.
bool GameServer::listen_on_udp(const Options& options) {
    if (options.udp && options.loss == 0) {
        udp_.emplace(TRY_OR(false, net::udp::UdpListener::bind(address())));
        return true;
    }
    net::Socket front =
        TRY_OR(false, net::Socket::bind(net::Socket::Type::Datagram, tcp_->local_addr().value()));
    if (!options.udp) return true;
    udp_.emplace(net::udp::UdpListener::bind(kAnyPort).value());
    relay_.emplace(std::move(front), udp_->local_addr().value(), options.loss);
    return true;
}

void GameServer::run(std::stop_token stop) {
    std::vector<std::jthread> clients;
    const auto admit = [&](std::unique_ptr<net::Stream> stream, Transport transport) {
        // The threads watch the token of run(), not their own, so one request stops them all. The
        // vector joins them when run() returns.
        if (stream) clients.emplace_back(&GameServer::serve, this, stop, std::move(stream), transport);
    };
    for (auto last = net::Clock::now(); !stop.stop_requested();) {
        admit(tcp_->try_accept(), Transport::Tcp);
        if (udp_) admit(udp_->try_accept(), Transport::Udp);
        std::this_thread::sleep_until(last + kTick);
        const auto now = net::Clock::now();
        // Time is measured from the last wake-up and not from a schedule, so a late tick is not
        // followed by a burst of short ones.
        const std::chrono::duration<float> dt = now - std::exchange(last, now);
        const std::lock_guard lock(mutex_);
        // After a stall of half a second the game moves on by 0.1 seconds only, and the rest is
        // dropped.
        game_.tick(std::min(dt.count(), kLongestTickSeconds));
    }
}

// The line stays open after its player has gone, or a UDP client's last datagrams would pass for a new one's.
void GameServer::serve(std::stop_token stop, std::unique_ptr<net::Stream> stream, Transport transport) {
    auto connection = net::frame::Connection::accept(std::move(stream), identity_);
    // Nothing has to be undone here, as there is no line and no seat yet.
    if (!connection) return;
    connection->stream().hurry();
    connection->stream().abandon_writes_on(stop);
    const auto line = std::make_shared<Line>(transport, connection->stream().waker());
    while (!stop.stop_requested() && !line->records.finished()) {
        // The outer result fails when the link is done for. An empty inner one only means that no
        // packet has come, and the queue is still emptied below.
        const auto packet = connection->read_client();
        if (!packet) break;
        if (*packet) hear(line, **packet);
        // After a failed write there may still be a last word to read, and then the read fails too.
        for (const base::Bytes& record : line->records.take_all()) (void)connection->send_record(record);
    }
    // Closed before the player is removed, so that nothing more is queued for a thread that has
    // stopped writing.
    line->records.close();
    const std::lock_guard lock(mutex_);
    if (line->seat) game_.remove(*line->seat);
    changed_.notify_all();
}

// Before a seat is given, anything but a Join is ignored. After that even a second Join goes to
// the game as an ordinary packet.
void GameServer::hear(const std::shared_ptr<Line>& line, const net::packet::ClientPacket& packet) {
    const std::lock_guard lock(mutex_);
    if (line->seat) {
        game_.hear(*line->seat, packet);
    } else if (const auto* join = std::get_if<net::packet::to_server::Join>(&packet)) {
        // The callback shares ownership of the line, so the game can still call it after the
        // client's thread has ended.
        line->seat = game_.join(*join, line->transport,
                                [line](const net::packet::ServerPacket& out) { line->send(out.encode()); });
        lines_[*line->seat] = line;
    }
    changed_.notify_all();
}

std::optional<Visit> GameServer::visit_of(std::uint32_t user_id) const {
    // A limit of zero makes this a single look, since the test runs before any waiting.
    return wait_for(user_id, [](const Visit&) { return true; }, 0ms);
}

std::optional<Visit> GameServer::wait_for(std::uint32_t user_id,
                                          const std::function<bool(const Visit&)>& test,
                                          std::chrono::milliseconds limit) const {
    std::optional<Game::Seat> seat;
    // The seat is looked up afresh each time, because a user who joins again gets a new one. The
    // test runs under mutex_, so it must not call this server, which would deadlock.
    const auto passes = [&] { return (seat = game_.seat_of(user_id)) && test(game_.visit(*seat)); };
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, limit, passes)) return std::nullopt;
    return game_.visit(*seat);
}

void GameServer::send(std::uint32_t user_id, const net::packet::ServerPacket& packet) {
    const std::lock_guard lock(mutex_);
    if (const auto seat = game_.seat_of(user_id)) game_.send(*seat, packet);
}

void GameServer::kick(std::uint32_t user_id, std::string reason, std::uint32_t code) {
    const std::lock_guard lock(mutex_);
    if (const auto seat = game_.seat_of(user_id)) game_.kick(*seat, std::move(reason), code);
    changed_.notify_all();
}

void GameServer::drop(std::uint32_t user_id) {
    const std::lock_guard lock(mutex_);
    const auto seat = game_.seat_of(user_id);
    if (!seat) return;
    // When the client's thread ends later, its own call of remove() finds the player gone and does
    // nothing.
    game_.remove(*seat);
    if (Line& line = *lines_.at(*seat); line.transport == Transport::Tcp) {
        line.records.close();
    } else {
        line.send({0});
    }
    changed_.notify_all();
}

}  // namespace local
