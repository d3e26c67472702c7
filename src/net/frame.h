#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "base/bytes.h"
#include "base/result.h"
#include "net/crypto.h"
#include "net/packet.h"
#include "net/queue.h"
#include "net/stream.h"
#include "net/wire.h"

namespace net::frame {

/// The longest sealed record that is sent or accepted.
inline constexpr std::size_t kMaxRecord = 32 << 20;

/// A record over `kMaxRecord`.
struct TooLong {
    std::size_t length;
};

/// Why a link ended, or never began.
struct NetError {
    std::variant<IoError, crypto::CryptoError, wire::WireError, TooLong> cause;

    /// Any of the causes converts, so that `TRY` passes it on.
    template <std::convertible_to<decltype(cause)> Cause>
    NetError(Cause&& from) : cause(std::forward<Cause>(from)) {}

    /// The cause's own text.
    std::string text() const;
};

/// A value, or the failure that ends the link.
template <class T>
using NetResult = base::Result<T, NetError>;

/// Carries packets over a stream, each as a length and one sealed record. Every error ends the link.
class Connection {
public:
    /// The client's key exchange with the server that holds `server_identity`, on a stream not yet hurried.
    static NetResult<Connection> connect(std::unique_ptr<Stream> stream,
                                         const crypto::PublicKey& server_identity);

    /// The server's key exchange with a new client, on a stream not yet hurried.
    static NetResult<Connection> accept(std::unique_ptr<Stream> stream, const crypto::Identity& identity);

    /// A connection on a stream whose key exchange gave `session`.
    Connection(std::unique_ptr<Stream> stream, crypto::Session session);

    /// Sends a packet to the server.
    NetResult<void> send_client(const packet::ClientPacket& packet) { return send_record(packet.encode()); }

    /// The server's next packet, or nothing when the stream fell idle first; the next call goes on from
    /// there.
    NetResult<std::optional<packet::ServerPacket>> read_server();

    /// Sends a packet to the client.
    NetResult<void> send_server(const packet::ServerPacket& packet) { return send_record(packet.encode()); }

    /// The client's next packet, in the manner of `read_server`.
    NetResult<std::optional<packet::ClientPacket>> read_client();

    /// Sends a packet that is already encoded.
    NetResult<void> send_record(base::ByteView plaintext);

    /// The stream underneath, to hurry, wake or settle it.
    Stream& stream() { return *stream_; }

private:
    template <class Packet>
    NetResult<std::optional<Packet>> read_packet();
    NetResult<bool> gather(std::size_t count);
    NetResult<bool> gather_record();
    /// Opens the gathered record in place and drops it from the queue. The view lasts until the next read.
    NetResult<base::ByteView> open_record();

    std::unique_ptr<Stream> stream_;
    crypto::Session session_;
    ByteQueue incoming_;
    ByteQueue outgoing_;
    std::uint64_t opened_ = 0;
};

}  // namespace net::frame
