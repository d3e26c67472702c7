#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "local/game.h"
#include "local/lossy_relay.h"
#include "net/frame.h"
#include "net/tcp.h"
#include "net/udp_listener.h"

namespace local {

/// Runs the local game for as long as it lives, over UDP and TCP on one free port of the loopback address.
/// Any thread may question and command it. A command for a user who never joined does nothing.
class GameServer {
public:
    explicit GameServer(const Options& options = {});

    /// The port of both transports.
    std::uint16_t port() const { return tcp_->local_addr()->port(); }

    /// "127.0.0.1:" and the port.
    std::string address() const { return tcp_->local_addr()->text(); }

    /// The key that the server proves to hold.
    const net::crypto::PublicKey& identity() const { return identity_.public_key(); }

    /// What a user has sent so far in its latest visit.
    std::optional<Visit> visit_of(std::uint32_t user_id) const;

    /// Waits until a user's visit passes `test`, and answers it; none when `limit` runs out first.
    std::optional<Visit> wait_for(std::uint32_t user_id, const std::function<bool(const Visit&)>& test,
                                  std::chrono::milliseconds limit = std::chrono::minutes(1)) const;

    /// Sends a user any packet, such as a teleport.
    void send(std::uint32_t user_id, const net::packet::ServerPacket& packet);

    /// Throws a user out of the game.
    void kick(std::uint32_t user_id, std::string reason, std::uint32_t code);

    /// Breaks a user's link. TCP closes; UDP has no way to, so it gets a record that cannot be read.
    void drop(std::uint32_t user_id);

private:
    struct Line;

    void listen(const Options& options);
    bool listen_on_udp(const Options& options);
    void run(std::stop_token stop);
    void serve(std::stop_token stop, std::unique_ptr<net::Stream> stream, Transport transport);
    void hear(const std::shared_ptr<Line>& line, const net::packet::ClientPacket& packet);

    const net::crypto::Identity identity_ = net::crypto::Identity::generate();
    std::optional<net::tcp::TcpListener> tcp_;
    std::optional<net::udp::UdpListener> udp_;
    std::optional<LossyRelay> relay_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    Game game_;
    std::map<Game::Seat, std::shared_ptr<Line>> lines_;
    std::jthread thread_;
};

}  // namespace local
