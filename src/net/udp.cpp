/*
 * Serves a reliable stream over datagrams from within the caller's own calls. `read` and `settle`
 * loop over `pass`, which takes in datagrams through the virtual `receive`, ticks the stream and
 * sends what is due through `breathe`. `write` sends nothing itself, so its bytes leave with the
 * next `read`, `flush` or `settle`. An owner that stops calling these also stops acknowledging and
 * resending.
 */
#include "net/udp.h"

#include <array>

namespace net::udp {
namespace {

// A flood must not keep a read from acknowledging and resending.
constexpr int kBatchSize = 64;

}  // namespace

IoResult<std::size_t> UdpStream::read(std::span<std::uint8_t> into) {
    TRY(breathe());
    const auto start = Clock::now();
    while (!stream_.readable()) {
        const Arrival arrival = TRY(pass(hurried_wait_.value_or(kPassTime)));
        if (stream_.readable() || arrival == Arrival::Ended) break;
        // A hurried read makes a single pass; data from that pass was already caught above.
        if (hurried_wait_) return base::fail(would_block());
        // Counts from the start of this call, so datagrams that bring no readable data do not
        // extend it.
        if (Clock::now() - start > patience_.quiet) return base::fail(went_quiet(IoError::Kind::TimedOut));
    }
    return stream_.read(into);
}

IoResult<void> UdpStream::write(base::ByteView bytes) {
    const auto now = Clock::now();
    // With nothing in flight the old time is stale: after 60 idle seconds, a `gone` of 10 seconds
    // would run out at the first pass. Asked before the write, which puts new data in flight.
    if (stream_.settled()) unanswered_since_ = now;
    stream_.write(bytes, now);
    return {};
}

bool UdpStream::settle(Clock::duration limit) {
    if (!breathe()) return false;
    const auto deadline = Clock::now() + limit;
    while (!stream_.settled() && Clock::now() < deadline) {
        const auto arrival = pass(kPassTime);
        if (!arrival || *arrival == Arrival::Ended) break;
    }
    return stream_.settled();
}

IoResult<void> UdpStream::breathe() {
    while (const auto datagram = stream_.take_outgoing()) {
        const auto sent = send(*datagram);
        if (sent) continue;
        // A full send buffer is loss like any other, which resending repairs.
        if (sent.error().is_idle()) break;
        return base::fail(sent.error());
    }
    return {};
}

IoResult<UdpStream::Arrival> UdpStream::pass(Clock::duration wait) {
    if (gone_) return base::fail(went_quiet(IoError::Kind::Other));
    const Arrival arrival = TRY(receive(stream_, wait));
    if (arrival == Arrival::Ended) return arrival;

    const auto now = Clock::now();
    if (arrival == Arrival::Datagrams) unanswered_since_ = now;
    // A settled stream may stay silent for as long as it likes; only unanswered data makes the
    // link gone, and `gone_` is never reset.
    gone_ = !stream_.settled() && now - unanswered_since_ >= patience_.gone;
    if (gone_) return base::fail(went_quiet(IoError::Kind::Other));

    stream_.tick(now);
    TRY(breathe());
    return arrival;
}

IoResult<std::unique_ptr<UdpLink>> UdpLink::connect(std::string_view address, Patience patience) {
    const Address server = TRY(Address::first(address));
    Socket socket = TRY(Socket::connect(Socket::Type::Datagram, server));
    auto bell = TRY(Bell::make());
    return std::unique_ptr<UdpLink>(new UdpLink(std::move(socket), std::move(bell), patience));
}

UdpLink::UdpLink(Socket socket, std::shared_ptr<Bell> bell, Patience patience)
    : UdpStream(patience), socket_(std::move(socket)), bell_(std::move(bell)) {}

Waker UdpLink::waker() {
    return [bell = bell_] { bell->ring(); };
}

IoResult<UdpStream::Arrival> UdpLink::receive(reliable::Reliable& stream, Clock::duration wait) {
    auto arrival = Arrival::Nothing;
    // `Nothing` still lets `pass` tick the stream, so resending goes on while the other end is
    // silent.
    if (!socket_.wait(Socket::Ready::ToRead, wait, bell_.get())) return arrival;

    const auto now = Clock::now();
    std::array<std::uint8_t, kMaxDatagram> buffer;
    for (int taken = 0; taken < kBatchSize; ++taken) {
        const auto size = socket_.receive(buffer);
        if (!size && size.error().is_idle()) break;
        if (!size) return base::fail(size.error());
        stream.on_datagram(std::span(buffer).first(*size), now);
        arrival = Arrival::Datagrams;
    }
    return arrival;
}

}  // namespace net::udp
