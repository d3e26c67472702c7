#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "net/reliable.h"
#include "net/socket.h"
#include "net/stream.h"

namespace net::udp {

/// The receive buffer. A longer datagram is cut to this size and then fails the stream's length check.
inline constexpr std::size_t kMaxDatagram = 576;

/// What both ends of a UDP link share: a reliable stream that is served from inside `read` and `flush`.
class UdpStream : public Stream {
public:
    IoResult<std::size_t> read(std::span<std::uint8_t> into) final;
    IoResult<void> write(base::ByteView bytes) final;
    IoResult<void> flush() final { return breathe(); }
    void hurry(Clock::duration wait = kPassTime) final { hurried_wait_ = wait; }
    bool settle(Clock::duration limit) final;

    /// Sends the queued datagrams, oldest first. One that fails is dropped; the rest stay queued.
    IoResult<void> breathe();

protected:
    /// What a wait for datagrams came to.
    enum class Arrival { Nothing, Datagrams, Ended };

    explicit UdpStream(Patience patience) : patience_(patience) {}

    /// Waits once, for `wait` at most, and gives what has arrived to `stream`.
    virtual IoResult<Arrival> receive(reliable::Reliable& stream, Clock::duration wait) = 0;

    /// Sends one datagram to the other end.
    virtual IoResult<std::size_t> send(base::ByteView datagram) = 0;

private:
    IoResult<Arrival> pass(Clock::duration wait);

    reliable::Reliable stream_;
    Patience patience_;
    std::optional<Clock::duration> hurried_wait_;
    /// Since when data has been in flight without any datagram from the other end.
    Clock::time_point unanswered_since_;
    bool gone_ = false;
};

/// The client's end of a UDP link.
class UdpLink final : public UdpStream {
public:
    /// A link to the first address of "host:port". Nothing is sent yet.
    static IoResult<std::unique_ptr<UdpLink>> connect(std::string_view address, Patience patience = {});

    /// The server's address.
    IoResult<Address> peer() const { return socket_.peer_address(); }

    Waker waker() override;

private:
    UdpLink(Socket socket, std::shared_ptr<Bell> bell, Patience patience);

    IoResult<Arrival> receive(reliable::Reliable& stream, Clock::duration wait) override;
    IoResult<std::size_t> send(base::ByteView datagram) override { return socket_.send(datagram); }

    Socket socket_;
    std::shared_ptr<Bell> bell_;
};

}  // namespace net::udp
