#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <span>
#include <stop_token>
#include <string>

#include "base/bytes.h"
#include "base/result.h"

namespace net {

/// The monotonic clock that every timer of the protocol runs on.
using Clock = std::chrono::steady_clock;

/// Why a socket or a stream failed.
struct IoError {
    /// The failures that callers tell apart.
    enum class Kind { WouldBlock, TimedOut, UnexpectedEof, BrokenPipe, InvalidInput, Other };

    Kind kind = Kind::Other;
    std::string text;

    /// The failure that an `errno` value stands for, with the system's text.
    static IoError from_errno(int code);

    /// Whether the stream merely had nothing to read, and may have something later.
    bool is_idle() const { return kind == Kind::WouldBlock || kind == Kind::TimedOut; }
};

/// A value, or the I/O failure that prevented it.
template <class T>
using IoResult = base::Result<T, IoError>;

/// Cuts short the present or next wait of a hurried read. Any thread may call it, even after the stream is
/// gone.
using Waker = std::function<void()>;

/// How long a read waits between two looks at its timers, and a hurried one in all.
inline constexpr std::chrono::milliseconds kPassTime{10};

/// How long a stream bears with the other end.
struct Patience {
    /// Without readable bytes for this long, a read that is not hurried fails as `TimedOut`.
    Clock::duration quiet = std::chrono::seconds(8);
    /// When written bytes get no sign of life for this long, the stream has failed for good.
    Clock::duration gone = std::chrono::seconds(30);
};

/// A reliable, ordered byte stream, used by one thread at a time.
class Stream {
public:
    virtual ~Stream() = default;

    /// Waits for bytes and copies as many as fit; 0 is the end of the stream.
    virtual IoResult<std::size_t> read(std::span<std::uint8_t> into) = 0;

    /// Takes all of `bytes`. They may not leave before the next `flush` or `read`.
    virtual IoResult<void> write(base::ByteView bytes) = 0;

    /// Sends what has been written, as far as the other end is ready for it.
    virtual IoResult<void> flush() = 0;

    /// From now on a read waits once, for `wait` at most (which may be zero), and then fails as `WouldBlock`.
    virtual void hurry(Clock::duration wait = kPassTime) = 0;

    /// The means by which another thread interrupts a hurried read, for example when it has queued a packet.
    virtual Waker waker() = 0;

    /// Once a stop is requested, a write that waits for room fails. Streams whose writes never wait ignore
    /// it.
    virtual void abandon_writes_on(std::stop_token) {}

    /// Waits up to `limit` until the stream can be dropped without losing written bytes; false if it cannot.
    virtual bool settle(Clock::duration limit) = 0;

    /// Fills all of `into`; a stream that ends first fails as `UnexpectedEof`.
    IoResult<void> read_exact(std::span<std::uint8_t> into);
};

/// The failure of a stream that ended where bytes were due.
IoError unexpected_eof();

/// The failure of a hurried read that found nothing.
IoError would_block();

/// The failure of a stream whose other end has been silent too long: `TimedOut`, or `Other` when it is for
/// good.
IoError went_quiet(IoError::Kind kind);

}  // namespace net
