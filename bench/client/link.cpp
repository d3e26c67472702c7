#include "client/link/link.h"

#include <algorithm>
#include <optional>
#include <thread>

#include "client/link/connect.h"
#include "net/tcp.h"
#include "net/udp_listener.h"
#include "support/figure.h"
#include "support/quiet.h"

namespace {

using namespace std::chrono_literals;
using net::frame::Connection;

constexpr double kFrameSeconds = 1.0 / 60;

/// The longest time, in frames, from queuing a packet to its being read by a server that sends none.
template <class Listener>
double slowest_packet() {
    const bench::Quiet quiet;
    auto listener = Listener::bind("127.0.0.1:0").value();
    const auto identity = net::crypto::Identity::generate();
    std::optional<Connection> server;
    std::jthread accepting([&] { server = Connection::accept(listener.try_accept(1min), identity).value(); });
    const auto link =
        client::connection::connect_with({listener.local_addr()->text(), identity.public_key(), "Ada"})
            .value();
    accepting.join();
    const auto hear = [&] { server->read_client().value().value(); };
    hear();  // The join packet.

    double slowest = 0;
    // The pauses differ, so that packets meet the link's thread at every point of its wait.
    for (auto pause = 0ms; pause < 50ms; ++pause) {
        std::this_thread::sleep_for(pause);
        slowest = std::max(slowest, bench::seconds([&] {
                               link->send(net::packet::to_server::Movement{});
                               hear();
                           }));
    }
    return slowest / kFrameSeconds;
}

const bench::Figure kOverUdp("client: frames until a silent server has a queued packet, UDP",
                             bench::at_most(1), slowest_packet<net::udp::UdpListener>);

const bench::Figure kOverTcp("client: frames until a silent server has a queued packet, TCP",
                             bench::at_most(1), slowest_packet<net::tcp::TcpListener>);

}  // namespace
