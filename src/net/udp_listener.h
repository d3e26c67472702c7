#pragma once

#include <memory>
#include <string_view>

#include "net/mailbox.h"
#include "net/socket.h"
#include "net/udp.h"

namespace net::udp {

/// A server's socket, with the thread that sorts its datagrams by sender.
class PostOffice;

/// A server waits longer for a client than a client does for a server.
inline constexpr Patience kServerPatience{.quiet = std::chrono::seconds(30)};

/// The server's end of one client's link. It ends once the client has sent nothing for `Patience::gone`.
class UdpPeer final : public UdpStream {
public:
    /// The client's address.
    const Address& address() const { return address_; }

    Waker waker() override;

private:
    friend class UdpListener;

    UdpPeer(std::shared_ptr<PostOffice> office, const Address& address, std::shared_ptr<Mailbox> mailbox);

    IoResult<Arrival> receive(reliable::Reliable& stream, Clock::duration wait) override;
    IoResult<std::size_t> send(base::ByteView datagram) override;

    std::shared_ptr<PostOffice> office_;
    Address address_;
    std::shared_ptr<Mailbox> mailbox_;
    MessageQueue batch_;
};

/// One UDP socket that serves every client. Its peers outlive it, until a new client finds it gone.
class UdpListener {
public:
    /// Listens on "host:port" (port 0 picks a free one) and starts the socket thread.
    static IoResult<UdpListener> bind(std::string_view address, Patience patience = kServerPatience);

    UdpListener(UdpListener&&) = default;
    ~UdpListener();

    /// The address that clients send to.
    IoResult<Address> local_addr() const;

    /// Waits for the next new client; fails as `BrokenPipe` once the socket thread has stopped.
    IoResult<std::unique_ptr<UdpPeer>> accept();

    /// The next new client, or null when none has come within `wait`.
    std::unique_ptr<UdpPeer> try_accept(Clock::duration wait = {});

private:
    explicit UdpListener(std::shared_ptr<PostOffice> office) : office_(std::move(office)) {}

    std::unique_ptr<UdpPeer> peer_for(const Address& address, std::shared_ptr<Mailbox> mailbox) const;

    std::shared_ptr<PostOffice> office_;
};

}  // namespace net::udp
