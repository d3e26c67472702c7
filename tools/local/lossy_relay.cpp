/*
 * Passes datagrams between the clients on the front socket and the server, and drops each one with
 * the probability loss_. One thread reads the front; a client's first surviving datagram opens a
 * socket to the server and starts a second thread for the answers. Both directions run through
 * sift(), and one stop token ends them all.
 */
#include "local/lossy_relay.h"

#include <array>
#include <random>

#include "base/text.h"
#include "net/udp.h"

namespace local {
namespace {

// Calls `pass_on` with each datagram that is not lost, and with its sender.
void sift(const std::stop_token& stop, const net::Socket& socket, double loss, const auto& pass_on) {
    // The default seed makes each call draw the same sequence, so with the same loss the same
    // positions in the stream are lost on every run.
    std::mt19937 dice;
    std::bernoulli_distribution is_lost(loss);
    std::array<std::uint8_t, net::udp::kMaxDatagram> buffer;
    while (!stop.stop_requested()) {
        // The wait is limited so that a stop is noticed even when no datagrams come.
        if (!socket.wait(net::Socket::Ready::ToRead, net::kPassTime)) continue;
        net::Address sender;
        const auto size = socket.receive(buffer, &sender);
        if (size && !is_lost(dice)) pass_on(base::ByteView(buffer).first(*size), sender);
    }
}

}  // namespace

LossyRelay::LossyRelay(net::Socket front, const net::Address& server, double loss)
    : front_(std::move(front)),
      server_(server),
      loss_(loss),
      thread_([this](std::stop_token stop) { carry_to_server(stop); }) {}

void LossyRelay::carry_to_server(std::stop_token stop) const {
    // The server tells clients apart by their address, so each gets a socket of its own.
    base::TextMap<net::Socket> backs;
    // Declared after the sockets and so destroyed first: the threads are joined before the sockets
    // they read are closed.
    std::vector<std::jthread> returning;
    sift(stop, front_, loss_, [&](base::ByteView datagram, const net::Address& client) {
        auto back = backs.find(client.key());
        if (back == backs.end()) {
            back =
                backs
                    .emplace(client.key(), net::Socket::connect(net::Socket::Type::Datagram, server_).value())
                    .first;
            // The thread keeps a reference to the socket inside the map, so the map must not move
            // its values as it grows. The client's address is copied.
            returning.emplace_back(&LossyRelay::carry_to_client, this, stop, std::cref(back->second), client);
        }
        (void)back->second.send(datagram);
    });
}

void LossyRelay::carry_to_client(std::stop_token stop, const net::Socket& back,
                                 const net::Address& client) const {
    sift(stop, back, loss_,
         [&](base::ByteView datagram, const net::Address&) { (void)front_.send(datagram, &client); });
}

}  // namespace local
