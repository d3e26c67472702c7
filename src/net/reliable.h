#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "base/bytes.h"
#include "net/queue.h"
#include "net/stream.h"

namespace net::reliable {

/// The most stream bytes that we put into one datagram.
inline constexpr std::size_t kMaxPayload = 512;

/// The most datagrams that may wait for their acknowledgement.
inline constexpr std::size_t kMaxInFlight = 64;

/// How far beyond the next expected sequence number data is still taken in.
inline constexpr std::uint32_t kReceiveWindow = 512;

/// How long a datagram waits for its acknowledgement before it goes out again.
inline constexpr std::chrono::milliseconds kResendAfter{200};

/// Kind 0, the sequence number (u32), the payload's length (u16) and the payload.
base::Bytes data_datagram(std::uint32_t sequence, base::ByteView payload);

/// Kind 1 and the sequence number (u32) of the one datagram that it acknowledges.
std::array<std::uint8_t, 5> ack_datagram(std::uint32_t sequence);

/// One end of an ordered byte stream over datagrams. Pure state: the owner brings the socket and the clock.
class Reliable {
public:
    /// Queues bytes for the other end; there is always room.
    void write(base::ByteView bytes, Clock::time_point now);

    /// Moves written bytes into flight while there are free slots.
    void fill(Clock::time_point now);

    /// Takes in one received datagram. A bad one is only counted.
    void on_datagram(base::ByteView datagram, Clock::time_point now);

    /// Fills, and queues again what has waited too long for its acknowledgement.
    void tick(Clock::time_point now);

    /// The oldest datagram that the owner has yet to send. The view lasts until the next call on the stream.
    std::optional<base::ByteView> take_outgoing() { return outgoing_.pop(); }

    /// Moves received bytes to `into` and returns their number, 0 when none are waiting.
    std::size_t read(std::span<std::uint8_t> into) { return received_.pop(into); }

    /// Whether `read` has bytes to give.
    bool readable() const { return !received_.empty(); }

    /// Whether the other end has acknowledged everything that was written.
    bool settled() const { return in_flight_.empty(); }

private:
    struct Flight {
        base::Bytes datagram;
        std::uint32_t sequence;
        Clock::time_point sent;
    };

    void on_ack(std::uint32_t sequence, Clock::time_point now);
    void on_data(std::uint32_t sequence, base::ByteView payload);
    void hold(std::uint32_t sequence, base::ByteView payload);
    void deliver(base::ByteView payload);

    std::deque<Flight> in_flight_;
    MessageQueue pending_;
    ByteQueue received_;
    MessageQueue outgoing_;
    std::map<std::uint32_t, base::Bytes> early_;
    std::uint32_t next_to_send_ = 0;
    std::uint32_t next_expected_ = 0;
};

/// What all the streams of the process have seen. Any thread may count and read.
namespace tally {

/// The counters, in the order of the report.
enum class Counter {
    Kept,        ///< Data taken in.
    Refused,     ///< Data too far ahead.
    AlreadyHad,  ///< Data that came before.
    Resent,      ///< Data that we sent again.
    Runts,       ///< Datagrams shorter than their header.
    Clashed,     ///< Duplicates that differ from the copy held.
    Clamped,     ///< Data whose length field disagrees with its size.
};

/// Adds one to a counter.
void bump(Counter counter);

/// A counter's value.
std::uint64_t count(Counter counter);

/// All counters on one line: "kept 12, refused out of window 0, ...".
std::string read_out();

}  // namespace tally
}  // namespace net::reliable
