/*
 * Shares one UDP socket among many clients. A socket thread reads the datagrams and posts each to
 * its sender's mailbox; a new sender also goes through the `newcomers` channel to `accept` or
 * `try_accept`, which make a `UdpPeer` of it. Peers empty their mailboxes inside their own reads
 * and send straight through the shared socket. They own their mailboxes, which the table only
 * watches, and share the `PostOffice` with the listener, so its thread ends at the latest with the
 * last of them.
 */
#include "net/udp_listener.h"

#include <array>
#include <thread>

#include <fmt/format.h>

#include "base/channel.h"
#include "base/print.h"
#include "base/text.h"

namespace net::udp {
namespace {

// A socket that is never idle must still forget its dead peers.
constexpr std::chrono::seconds kTidyEvery{1};

// Holds the only lasting reference to the mailbox until a peer takes it over, so dropping a
// newcomer also drops its mail.
struct Newcomer {
    Address address;
    std::shared_ptr<Mailbox> mailbox;
};

// Knows each sender's mailbox. Only the socket thread touches it.
class PeerTable {
public:
    explicit PeerTable(base::Channel<Newcomer>& newcomers) : newcomers_(newcomers) {}

    // Runs however the socket thread leaves its loop: closing the channel fails `accept`, and
    // closing the mailboxes ends the peers' links.
    ~PeerTable() {
        newcomers_.close();
        for (const auto& [key, entry] : entries_) {
            if (const auto mailbox = entry.mailbox.lock()) mailbox->close();
        }
    }

    // False when the sender is new and nobody accepts peers any more.
    bool route(const Address& sender, base::ByteView datagram, Clock::time_point now) {
        const auto known = entries_.find(sender.key());
        if (known == entries_.end()) return welcome(sender, datagram, now);
        if (const auto mailbox = known->second.mailbox.lock()) {
            known->second.heard = now;
            mailbox->post(datagram);
        } else {
            base::print(fmt::format("peer {} lost its mailbox, no longer served", sender.text()));
            // This datagram is lost too; the sender's next one is welcomed as a new peer's.
            entries_.erase(known);
        }
        return true;
    }

    // Forgets dropped peers and those last heard before `cutoff`, and sends the others an empty probe.
    void tidy(Clock::time_point cutoff) {
        std::erase_if(entries_, [&](const auto& row) {
            const auto mailbox = row.second.mailbox.lock();
            if (!mailbox) return true;
            // With `gone` at 10 s and the time at 100 s the cutoff is 90 s: a peer last heard at
            // 90 s is closed, one heard at 91 s stays.
            const bool silent = row.second.heard <= cutoff;
            silent ? mailbox->close() : mailbox->post({});
            return silent;
        });
    }

private:
    struct Entry {
        std::weak_ptr<Mailbox> mailbox;
        Clock::time_point heard;
    };

    bool welcome(const Address& sender, base::ByteView datagram, Clock::time_point now) {
        base::print(fmt::format("peer {} is new, opening a channel for it", sender.text()));
        auto mailbox = std::make_shared<Mailbox>();
        // Posted before the handover, so that the peer's first read can find it.
        mailbox->post(datagram);
        entries_.emplace(sender.key(), Entry{mailbox, now});
        // False once the listener has closed the channel; `route` passes that on and the socket
        // thread ends, which closes the remaining peers.
        return newcomers_.send({sender, std::move(mailbox)});
    }

    base::Channel<Newcomer>& newcomers_;
    base::TextMap<Entry> entries_;
};

}  // namespace

class PostOffice {
public:
    PostOffice(Socket bound, Patience limits) : socket(std::move(bound)), patience(limits) {}

    const Socket socket;
    const Patience patience;
    base::Channel<Newcomer> newcomers;

private:
    void sort_the_post(std::stop_token stop);

    // Declared last: the thread starts once the members it uses exist, and the `jthread` stops and
    // joins before they are destroyed.
    std::jthread thread_{[this](std::stop_token stop) {
        // To the listener and the peers, any failure here is a socket thread that has stopped.
        try {
            sort_the_post(std::move(stop));
        } catch (...) {
            newcomers.close();
        }
    }};
};

void PostOffice::sort_the_post(std::stop_token stop) {
    PeerTable table(newcomers);
    std::array<std::uint8_t, kMaxDatagram> buffer;
    Address sender;
    auto tidied = Clock::now();
    while (!stop.stop_requested()) {
        const auto size = socket.receive(buffer, &sender);
        if (!size && !size.error().is_idle()) return;
        // Waits only when there was nothing to read, and for a bounded time so that a stop request
        // gets noticed. After a successful wait the next round does the reading.
        const bool idle = !size && !socket.wait(Socket::Ready::ToRead, kPassTime);
        const auto now = Clock::now();
        if (size && !table.route(sender, std::span(buffer).first(*size), now)) return;
        // A quiet socket tidies after each wait that runs out, a busy one about once a second.
        if (idle || now - tidied >= kTidyEvery) {
            table.tidy(now - patience.gone);
            tidied = now;
        }
    }
}

// The base class is initialised first, so it reads the patience before `office` is moved from.
UdpPeer::UdpPeer(std::shared_ptr<PostOffice> office, const Address& address, std::shared_ptr<Mailbox> mailbox)
    : UdpStream(office->patience),
      office_(std::move(office)),
      address_(address),
      mailbox_(std::move(mailbox)) {}

Waker UdpPeer::waker() {
    // The table takes a mailbox that is still owned for a peer that is still served.
    return [weak = std::weak_ptr(mailbox_)] {
        if (const auto mailbox = weak.lock()) mailbox->wake();
    };
}

IoResult<UdpStream::Arrival> UdpPeer::receive(reliable::Reliable& stream, Clock::duration wait) {
    if (!mailbox_->collect(batch_, wait)) return Arrival::Ended;
    auto arrival = Arrival::Nothing;
    const auto now = Clock::now();
    while (const auto datagram = batch_.pop()) {
        stream.on_datagram(*datagram, now);
        // The table's empty probes must not count as a sign of life, or `pass` would keep renewing
        // `unanswered_since_` for a dead client.
        if (!datagram->empty()) arrival = Arrival::Datagrams;
    }
    return arrival;
}

IoResult<std::size_t> UdpPeer::send(base::ByteView datagram) {
    return office_->socket.send(datagram, &address_);
}

IoResult<UdpListener> UdpListener::bind(std::string_view address, Patience patience) {
    const Address local = TRY(Address::first(address));
    Socket socket = TRY(Socket::bind(Socket::Type::Datagram, local));
    return UdpListener(std::make_shared<PostOffice>(std::move(socket), patience));
}

UdpListener::~UdpListener() {
    // A moved-from listener has no office.
    if (!office_) return;
    // Closed before it is drained, so that no newcomer can slip in afterwards.
    office_->newcomers.close();
    // Clients that were never accepted would go on filling their mailboxes.
    while (office_->newcomers.try_receive()) continue;
}

IoResult<Address> UdpListener::local_addr() const {
    return office_->socket.local_address();
}

IoResult<std::unique_ptr<UdpPeer>> UdpListener::accept() {
    auto newcomer = office_->newcomers.receive();
    if (!newcomer) return base::fail(IoError{IoError::Kind::BrokenPipe, "the socket thread stopped"});
    return peer_for(newcomer->address, std::move(newcomer->mailbox));
}

// Null also when the socket thread has stopped; `accept` is the one that tells this apart.
std::unique_ptr<UdpPeer> UdpListener::try_accept(Clock::duration wait) {
    auto newcomer = office_->newcomers.receive_for(wait);
    return newcomer ? peer_for(newcomer->address, std::move(newcomer->mailbox)) : nullptr;
}

std::unique_ptr<UdpPeer> UdpListener::peer_for(const Address& address,
                                               std::shared_ptr<Mailbox> mailbox) const {
    return std::unique_ptr<UdpPeer>(new UdpPeer(office_, address, std::move(mailbox)));
}

}  // namespace net::udp
