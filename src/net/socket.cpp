/*
 * Wraps non-blocking system sockets, so that waiting happens in `poll` and not in a transfer. An
 * `Address` is resolved from text and handed to `bind` or `connect`, which build on `open`; after
 * that, callers try `receive` or `send` and turn to `wait` when the result is `WouldBlock`. A
 * `Bell` is a local socket pair whose listening end `wait` polls beside the real socket, which
 * lets another thread end the wait. System failures are turned into `IoError` from `errno`, which
 * must be read before another call changes it.
 */
#include "net/socket.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>

#include "base/number_text.h"

namespace net {
namespace {

// Given at creation, so there is no moment in which a new descriptor blocks or leaks into a
// started program. Accepted sockets need them again, as they do not inherit them.
constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

std::unexpected<IoError> last_error() {
    return base::fail(IoError::from_errno(errno));
}

std::unexpected<IoError> invalid_input(std::string text) {
    return base::fail(IoError{IoError::Kind::InvalidInput, std::move(text)});
}

// `call` runs afresh on each try, so a callable that works out its time limit inside gets the time
// still left.
auto uninterrupted(auto call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

IoResult<std::size_t> transferred(ssize_t count) {
    if (count >= 0) return static_cast<std::size_t>(count);
    // An empty queue or a full buffer is an ordinary outcome here and gets the fixed `WouldBlock`
    // text.
    return errno == EAGAIN ? base::fail(would_block()) : last_error();
}

// The options only tune a socket that works without them, so a refusal is no failure.
void switch_on(int descriptor, int level, int option) {
    const int on = 1;
    ::setsockopt(descriptor, level, option, &on, sizeof on);
}

}  // namespace

IoResult<std::vector<Address>> Address::resolve(std::string_view text) {
    // The last colon parts host and port, so "::1:80" gives "::1" and 80 even without brackets. A
    // null character is refused because the C string passed on below would end there.
    const std::size_t colon = text.rfind(':');
    if (colon == text.npos || text.contains('\0')) return invalid_input("invalid socket address");
    const auto port = base::parse_integer<std::uint16_t>(text.substr(colon + 1));
    if (!port) return invalid_input("invalid port value");
    std::string_view host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);

    addrinfo hints{};
    // Without a socket type the lookup would list each address once for every type. The family
    // stays open, so both IPv4 and IPv6 addresses come back.
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (const int code =
            ::getaddrinfo(std::string(host).c_str(), std::to_string(*port).c_str(), &hints, &found)) {
        return base::fail(IoError{IoError::Kind::Other,
                                  fmt::format("could not look up {}: {}", host, ::gai_strerror(code))});
    }
    // Frees the list on every way out, also when growing the vector throws.
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> owner(found, ::freeaddrinfo);

    std::vector<Address> addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        Address& address = addresses.emplace_back();
        address.length_ = entry->ai_addrlen;
        std::memcpy(&address.storage_, entry->ai_addr, entry->ai_addrlen);
    }
    return addresses;
}

IoResult<Address> Address::first(std::string_view text) {
    const auto addresses = TRY(resolve(text));
    if (addresses.empty()) return invalid_input("no address");
    return addresses.front();
}

std::uint16_t Address::port() const {
    // Both families keep the port at the same offset.
    sockaddr_in address{};
    std::memcpy(&address, &storage_, sizeof address);
    return ntohs(address.sin_port);
}

std::string Address::text() const {
    // The numeric form needs no name lookup, and the brackets around IPv6 let `resolve` read the
    // text back.
    char host[NI_MAXHOST] = "";
    ::getnameinfo(raw(), length_, host, sizeof host, nullptr, 0, NI_NUMERICHOST);
    return storage_.ss_family == AF_INET6 ? fmt::format("[{}]:{}", host, port())
                                          : fmt::format("{}:{}", host, port());
}

IoResult<Socket> Socket::open(Type type, const Address& like) {
    const int kind = type == Type::Stream ? SOCK_STREAM : SOCK_DGRAM;
    // The family has to be that of the address which the socket is then bound or connected to.
    const int descriptor = ::socket(like.storage_.ss_family, kind | kSocketFlags, 0);
    if (descriptor < 0) return last_error();
    if (type == Type::Stream) switch_on(descriptor, IPPROTO_TCP, TCP_NODELAY);
    return Socket(descriptor);
}

IoResult<Socket> Socket::bind(Type type, const Address& local) {
    Socket socket = TRY(open(type, local));
    const int descriptor = socket.descriptor_.get();
    // Must come before `bind` to have an effect: it lets a restarted server take its port while
    // old connections still linger.
    if (type == Type::Stream) switch_on(descriptor, SOL_SOCKET, SO_REUSEADDR);
    if (::bind(descriptor, local.raw(), local.length_) < 0) return last_error();
    if (type == Type::Stream && ::listen(descriptor, SOMAXCONN) < 0) return last_error();
    return socket;
}

IoResult<Socket> Socket::connect(Type type, const Address& remote) {
    Socket socket = TRY(open(type, remote));
    const int descriptor = socket.descriptor_.get();
    if (::connect(descriptor, remote.raw(), remote.length_) == 0) return socket;
    // An interrupted attempt goes on in the background just like one in progress, so it is waited
    // for and not repeated.
    if (errno != EINPROGRESS && errno != EINTR) return last_error();

    // The system ends an attempt that gets no answer, so this wait is bounded.
    pollfd entry{descriptor, POLLOUT, 0};
    if (uninterrupted([&] { return ::poll(&entry, 1, -1); }) < 0) return last_error();
    int code = 0;
    socklen_t size = sizeof code;
    // Writable only means that the attempt has ended. Its outcome is in SO_ERROR, and `errno` does
    // not hold it.
    if (::getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &code, &size) < 0) return last_error();
    if (code != 0) return base::fail(IoError::from_errno(code));
    return socket;
}

IoResult<Socket> Socket::accept() const {
    const int descriptor =
        uninterrupted([&] { return ::accept4(descriptor_.get(), nullptr, nullptr, kSocketFlags); });
    // With no client waiting this is EAGAIN, which `from_errno` turns into `WouldBlock`.
    if (descriptor < 0) return last_error();
    switch_on(descriptor, IPPROTO_TCP, TCP_NODELAY);
    return Socket(descriptor);
}

IoResult<Address> Socket::local_address() const {
    Address address;
    // `length_` goes in as the room available and comes out as the size of the address.
    if (::getsockname(descriptor_.get(), address.raw(), &address.length_) < 0) return last_error();
    return address;
}

IoResult<Address> Socket::peer_address() const {
    Address address;
    if (::getpeername(descriptor_.get(), address.raw(), &address.length_) < 0) return last_error();
    return address;
}

IoResult<std::size_t> Socket::receive(std::span<std::uint8_t> into, Address* sender) const {
    // Restores the full length. A sender reused after a 16-byte IPv4 address would otherwise cut a
    // 28-byte IPv6 one short.
    if (sender) *sender = Address();
    return transferred(uninterrupted([&] {
        return ::recvfrom(descriptor_.get(), into.data(), into.size(), 0, sender ? sender->raw() : nullptr,
                          sender ? &sender->length_ : nullptr);
    }));
}

IoResult<std::size_t> Socket::send(base::ByteView bytes, const Address* receiver) const {
    return transferred(uninterrupted([&] {
        // The flag makes a closed connection fail as `BrokenPipe` instead of raising SIGPIPE. A
        // stream may take only part of the bytes, so the count matters.
        return ::sendto(descriptor_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL,
                        receiver ? receiver->raw() : nullptr, receiver ? receiver->length_ : 0);
    }));
}

bool Socket::wait(Ready ready, Clock::duration limit, Bell* bell) const {
    const short event = ready == Ready::ToRead ? POLLIN : POLLOUT;
    // `poll` skips a negative descriptor and reports no event for it, so `bell` is not touched
    // below when it is null.
    std::array<pollfd, 2> entries{
        {{descriptor_.get(), event, 0}, {bell ? bell->listening_.descriptor_.get() : -1, POLLIN, 0}}};
    const auto deadline = Clock::now() + limit;
    uninterrupted([&] {
        // Rounding up keeps a remainder of 0.4 ms from becoming a zero wait that returns too
        // early. A limit that has passed becomes 0, which still looks once.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        return ::poll(entries.data(), entries.size(), static_cast<int>(std::max<std::int64_t>(left, 0)));
    });
    // A ring that comes together with data is kept for the next wait, which it must still cut short.
    if (entries[0].revents != 0) return true;
    if (entries[1].revents != 0) bell->silence();
    return false;
}

bool Socket::all_acknowledged() const {
    int waiting = 0;
    // The count covers bytes not yet sent as well as those not yet acknowledged. A failed query
    // counts as not acknowledged.
    return ::ioctl(descriptor_.get(), TIOCOUTQ, &waiting) == 0 && waiting == 0;
}

IoResult<std::shared_ptr<Bell>> Bell::make() {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | kSocketFlags, 0, ends) < 0) return last_error();
    return std::make_shared<Bell>(Socket(ends[0]), Socket(ends[1]));
}

void Bell::ring() {
    // At most one byte is ever under way, so there is always room for it.
    const std::uint8_t byte[1] = {};
    // Only the ring that flips the flag sends a byte; further rings before `silence` add nothing.
    if (!rung_.exchange(true)) std::ignore = ringing_.send(byte);
}

void Bell::silence() {
    std::uint8_t byte[1];
    std::ignore = listening_.receive(byte);
    // Cleared after the byte is taken, to keep to one byte under way. A ring between the two steps
    // sends none, but the wait that called this is about to return anyway.
    rung_ = false;
}

}  // namespace net
