/*
 * Provides the TCP form of `Stream` and the listener that hands out such streams. Reads and writes
 * try the socket first and wait only when it has nothing to give or no room. `hurry` changes how a
 * read waits: from then on the bell can interrupt it, and finding nothing is `WouldBlock` instead
 * of `TimedOut`.
 */
#include "net/tcp.h"

#include <thread>

namespace net::tcp {

IoResult<std::unique_ptr<TcpStream>> TcpStream::connect(std::string_view address, Patience patience) {
    const auto candidates = TRY(Address::resolve(address));
    // Stands only when the list is empty, as each failed attempt replaces it.
    IoError failure{IoError::Kind::InvalidInput, "could not resolve to any addresses"};
    for (const Address& candidate : candidates) {
        auto socket = Socket::connect(Socket::Type::Stream, candidate);
        if (socket) return over(std::move(*socket), patience);
        failure = std::move(socket.error());
    }
    return base::fail(std::move(failure));
}

IoResult<std::unique_ptr<TcpStream>> TcpStream::over(Socket socket, Patience patience) {
    auto bell = TRY(Bell::make());
    // The constructor is private, which rules out `make_unique`.
    return std::unique_ptr<TcpStream>(new TcpStream(std::move(socket), std::move(bell), patience));
}

TcpStream::TcpStream(Socket socket, std::shared_ptr<Bell> bell, Patience patience)
    : socket_(std::move(socket)), bell_(std::move(bell)), patience_(patience) {}

IoResult<std::size_t> TcpStream::read(std::span<std::uint8_t> into) {
    // Bytes, the end of the stream (0) and real failures return at once; only an idle socket leads
    // to a wait.
    if (auto count = socket_.receive(into); count || !count.error().is_idle()) return count;
    if (hurried_wait_) {
        if (!socket_.wait(Socket::Ready::ToRead, *hurried_wait_, bell_.get()))
            return base::fail(would_block());
    } else if (!socket_.wait(Socket::Ready::ToRead, patience_.quiet)) {
        return base::fail(went_quiet(IoError::Kind::TimedOut));
    }
    // The wait also succeeds on a failed socket, and this call then reports why.
    return socket_.receive(into);
}

IoResult<void> TcpStream::write(base::ByteView bytes) {
    while (!bytes.empty()) {
        if (const auto count = socket_.send(bytes)) {
            // If 600 of 1000 bytes are taken, the loop goes on with the other 400. Each wait for
            // room starts a new `gone` period, so slow progress does not fail.
            bytes = bytes.subspan(*count);
        } else if (!count.error().is_idle()) {
            return base::fail(count.error());
        } else if (!wait_for_room()) {
            // `Other` is not idle, so callers do not take this for something to retry. Part of the
            // bytes may already have left.
            return base::fail(went_quiet(IoError::Kind::Other));
        }
    }
    return {};
}

bool TcpStream::wait_for_room() const {
    const auto deadline = Clock::now() + patience_.gone;
    while (!abandon_.stop_requested() && Clock::now() < deadline) {
        // Short waits let a stop request be noticed within about `kPassTime`, not after the whole
        // `gone` period.
        if (socket_.wait(Socket::Ready::ToWrite, kPassTime)) return true;
    }
    return false;
}

// Closing a socket with unread input resets it, and whatever is still on its way out is lost.
bool TcpStream::settle(Clock::duration limit) {
    const auto deadline = Clock::now() + limit;
    while (!socket_.all_acknowledged()) {
        // Checked after the query, so a zero limit still gets one look.
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

Waker TcpStream::waker() {
    // The copy shares ownership of the bell, so the waker works after the stream is gone.
    return [bell = bell_] { bell->ring(); };
}

IoResult<TcpListener> TcpListener::bind(std::string_view address) {
    const Address local = TRY(Address::first(address));
    return TcpListener(TRY(Socket::bind(Socket::Type::Stream, local)));
}

std::unique_ptr<TcpStream> TcpListener::try_accept(Clock::duration wait) {
    if (!socket_.wait(Socket::Ready::ToRead, wait)) return nullptr;
    auto socket = socket_.accept();
    // A client may give up between the wait and the accept, so null also covers failures.
    if (!socket) return nullptr;
    return TcpStream::over(std::move(*socket)).value_or(nullptr);
}

}  // namespace net::tcp
