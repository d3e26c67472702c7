/*
 * Connects by one transport, sends the join packet and only then wraps the connection in a `Link`,
 * whose threads start at once. The steps are templates over the transport, so UDP and TCP share
 * them, and a failure comes back as text before a `Link` exists.
 */
#include "client/link/connect.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "base/encoding.h"
#include "net/tcp.h"
#include "net/udp.h"

namespace client::connection {
namespace {

using net::frame::Connection;

template <class Transport>
net::frame::NetResult<Connection> join(const Invitation& invitation) {
    auto stream = TRY(Transport::connect(invitation.address, invitation.patience));
    Connection connection = TRY(Connection::connect(std::move(stream), invitation.identity));
    TRY(connection.send_client(
        net::packet::to_server::Join{.name = invitation.player_name, .ticket = invitation.ticket}));
    return connection;
}

template <class Transport>
base::Result<std::unique_ptr<Link>> open_over(const Invitation& invitation) {
    auto connection = join<Transport>(invitation);
    if (!connection) return base::fail(connection.error().text());
    return std::make_unique<Link>(*std::move(connection), invitation.resolver);
}

}  // namespace

// Separators are dropped before decoding, so "ab:cd" becomes "abcd"; the length check then turns
// away text with too few or too many digits.
std::optional<net::crypto::PublicKey> parse_identity(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return !std::isxdigit(c); });
    net::crypto::PublicKey key;
    const auto bytes = base::from_hex(digits);
    if (!bytes || bytes->size() != key.size()) return std::nullopt;
    std::ranges::copy(*bytes, key.begin());
    return key;
}

base::Result<std::unique_ptr<Link>> connect_with(const Invitation& invitation) {
    // The variable counts as set even when it is empty, since only its presence is tested.
    if (std::getenv("TARNEL_NO_UDP")) return over_tcp(invitation);
    auto by_udp = open_over<net::udp::UdpLink>(invitation);
    if (by_udp) return by_udp;
    auto by_tcp = over_tcp(invitation);
    if (by_tcp) return by_tcp;
    return base::fail("udp: " + by_udp.error() + "; tcp: " + by_tcp.error());
}

base::Result<std::unique_ptr<Link>> over_tcp(const Invitation& invitation) {
    return open_over<net::tcp::TcpStream>(invitation);
}

}  // namespace client::connection
