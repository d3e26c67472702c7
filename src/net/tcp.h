#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "net/socket.h"
#include "net/stream.h"

namespace net::tcp {

/// A TCP connection with no-delay set. Writes go out at once.
class TcpStream final : public Stream {
public:
    /// Tries each address of "host:port" in turn; the last one's failure is the result.
    static IoResult<std::unique_ptr<TcpStream>> connect(std::string_view address, Patience patience = {});

    /// The stream over a connected socket.
    static IoResult<std::unique_ptr<TcpStream>> over(Socket socket, Patience patience = {});

    IoResult<std::size_t> read(std::span<std::uint8_t> into) override;
    IoResult<void> write(base::ByteView bytes) override;
    IoResult<void> flush() override { return {}; }
    void hurry(Clock::duration wait = kPassTime) override { hurried_wait_ = wait; }
    Waker waker() override;
    void abandon_writes_on(std::stop_token stop) override { abandon_ = std::move(stop); }
    bool settle(Clock::duration limit) override;

private:
    TcpStream(Socket socket, std::shared_ptr<Bell> bell, Patience patience);

    bool wait_for_room() const;

    Socket socket_;
    std::shared_ptr<Bell> bell_;
    Patience patience_;
    std::optional<Clock::duration> hurried_wait_;
    std::stop_token abandon_;
};

/// A server's TCP socket.
class TcpListener {
public:
    /// Listens on "host:port"; port 0 picks a free one.
    static IoResult<TcpListener> bind(std::string_view address);

    /// The address that clients connect to.
    IoResult<Address> local_addr() const { return socket_.local_address(); }

    /// The next client, or null when none has come within `wait`.
    std::unique_ptr<TcpStream> try_accept(Clock::duration wait = {});

private:
    explicit TcpListener(Socket socket) : socket_(std::move(socket)) {}

    Socket socket_;
};

}  // namespace net::tcp
