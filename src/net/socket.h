#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/socket.h>

#include "base/bytes.h"
#include "base/descriptor.h"
#include "net/stream.h"

namespace net {

/// An IPv4 or IPv6 address with a port.
class Address {
public:
    /// The addresses that "host:port" stands for; the host is a name or a literal, bracketed or not.
    static IoResult<std::vector<Address>> resolve(std::string_view text);

    /// The first of `resolve`'s addresses; having none fails with "no address".
    static IoResult<Address> first(std::string_view text);

    /// The port, in the host's byte order.
    std::uint16_t port() const;

    /// The usual form: "127.0.0.1:53640" or "[::1]:53640".
    std::string text() const;

    /// The address as the system keeps it; equal addresses have equal keys.
    std::string_view key() const { return {reinterpret_cast<const char*>(&storage_), length_}; }

private:
    friend class Socket;

    sockaddr* raw() { return reinterpret_cast<sockaddr*>(&storage_); }
    const sockaddr* raw() const { return reinterpret_cast<const sockaddr*>(&storage_); }

    sockaddr_storage storage_{};
    socklen_t length_ = sizeof storage_;
};

class Bell;

/// An open socket. No call but `connect` and `wait` blocks, none raises a signal, and interrupted ones are
/// repeated.
class Socket {
public:
    /// What a socket carries.
    enum class Type { Datagram, Stream };

    /// What a wait is for.
    enum class Ready { ToRead, ToWrite };

    /// A socket on a local address (port 0 picks a free one); a stream socket also listens.
    static IoResult<Socket> bind(Type type, const Address& local);

    /// A socket on any local interface and a port of the system's choosing, connected to `remote`.
    static IoResult<Socket> connect(Type type, const Address& remote);

    /// The next connection of a listening socket, or `WouldBlock`.
    IoResult<Socket> accept() const;

    /// This end's address.
    IoResult<Address> local_address() const;

    /// The address that the socket is connected to.
    IoResult<Address> peer_address() const;

    /// Takes what has arrived, and its sender when asked, or fails as `WouldBlock`. A long datagram is cut.
    IoResult<std::size_t> receive(std::span<std::uint8_t> into, Address* sender = nullptr) const;

    /// Sends what the system has room for, to the peer or to `receiver`, or fails as `WouldBlock`.
    IoResult<std::size_t> send(base::ByteView bytes, const Address* receiver = nullptr) const;

    /// Waits up to `limit`, or until `bell` rings; true when the socket is ready or has failed.
    bool wait(Ready ready, Clock::duration limit, Bell* bell = nullptr) const;

    /// Whether the other end of a stream has acknowledged all that was sent.
    bool all_acknowledged() const;

private:
    friend class Bell;

    explicit Socket(int descriptor) : descriptor_(descriptor) {}
    static IoResult<Socket> open(Type type, const Address& like);

    base::Descriptor descriptor_;
};

/// Lets any thread end a `Socket::wait` early. A ring that nobody waits for ends the next wait.
class Bell {
public:
    /// A bell that has not rung.
    static IoResult<std::shared_ptr<Bell>> make();

    /// Takes the two ends of a local socket pair.
    Bell(Socket listening, Socket ringing) : listening_(std::move(listening)), ringing_(std::move(ringing)) {}

    /// Ends the present or the next wait.
    void ring();

private:
    friend class Socket;

    void silence();

    Socket listening_;
    Socket ringing_;
    std::atomic<bool> rung_ = false;
};

}  // namespace net
