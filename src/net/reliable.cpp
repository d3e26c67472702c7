/*
 * Turns a byte stream into numbered datagrams and back, with one acknowledgement for each datagram
 * taken in. Written bytes wait in `pending_`, get a number once `in_flight_` has a free slot, and
 * stay there until acknowledged. Arriving data goes to `received_` in order, or waits in `early_`
 * until the gap before it closes. Nothing is sent from here: the owner has to drain
 * `take_outgoing` and keep calling `tick`, or lost datagrams are not repeated.
 */
#include "net/reliable.h"

#include <algorithm>
#include <atomic>
#include <string_view>
#include <utility>

namespace net::reliable {
namespace {

using tally::Counter;

constexpr std::uint8_t kData = 0;
constexpr std::uint8_t kAck = 1;
constexpr std::size_t kAckSize = 5;
constexpr std::size_t kDataHeaderSize = 7;

// The order must match `Counter`, because `read_out` uses a label's index as the counter.
constexpr std::array<std::string_view, 7> kLabels = {
    "kept ",        ", refused out of window ", ", already had ", ", resent ", ", runts ", ", clashed ",
    ", cut short ",
};

// Relaxed access is enough, since no other data is published through these counts.
std::array<std::atomic<std::uint64_t>, kLabels.size()> counters;

}  // namespace

base::Bytes data_datagram(std::uint32_t sequence, base::ByteView payload) {
    base::Bytes datagram(kDataHeaderSize + payload.size());
    datagram[0] = kData;
    base::store(&datagram[1], sequence);
    base::store(&datagram[5], static_cast<std::uint16_t>(payload.size()));
    std::ranges::copy(payload, datagram.begin() + kDataHeaderSize);
    return datagram;
}

std::array<std::uint8_t, kAckSize> ack_datagram(std::uint32_t sequence) {
    std::array<std::uint8_t, kAckSize> datagram{kAck};
    base::store(&datagram[1], sequence);
    return datagram;
}

void Reliable::write(base::ByteView bytes, Clock::time_point now) {
    while (!bytes.empty()) {
        // 1200 bytes become chunks of 512, 512 and 176.
        const auto chunk = bytes.first(std::min(bytes.size(), kMaxPayload));
        pending_.push(chunk);
        bytes = bytes.subspan(chunk.size());
    }
    fill(now);
}

void Reliable::fill(Clock::time_point now) {
    while (in_flight_.size() < kMaxInFlight && !pending_.empty()) {
        const std::uint32_t sequence = next_to_send_++;
        // The flight keeps the whole datagram, so that `tick` can repeat it under the same number.
        in_flight_.push_back({data_datagram(sequence, *pending_.pop()), sequence, now});
        outgoing_.push(in_flight_.back().datagram);
    }
}

void Reliable::on_datagram(base::ByteView datagram, Clock::time_point now) {
    // Five bytes hold the kind and the number, which both kinds of datagram share.
    if (datagram.size() < kAckSize) return tally::bump(Counter::Runts);
    const auto sequence = base::load<std::uint32_t>(&datagram[1]);
    if (datagram[0] == kAck) return on_ack(sequence, now);
    if (datagram[0] != kData) return;

    if (datagram.size() < kDataHeaderSize) return tally::bump(Counter::Runts);
    const auto payload = datagram.subspan(kDataHeaderSize);
    if (base::load<std::uint16_t>(&datagram[5]) != payload.size()) return tally::bump(Counter::Clamped);
    on_data(sequence, payload);
}

void Reliable::tick(Clock::time_point now) {
    fill(now);
    for (Flight& flight : in_flight_) {
        // What `fill` has just sent carries `now`, so it is not sent twice in one call.
        if (now - flight.sent < kResendAfter) continue;
        outgoing_.push(flight.datagram);
        flight.sent = now;
        tally::bump(Counter::Resent);
    }
}

void Reliable::on_ack(std::uint32_t sequence, Clock::time_point now) {
    const auto flight = std::ranges::find(in_flight_, sequence, &Flight::sequence);
    // A repeated acknowledgement finds no flight and changes nothing.
    if (flight != in_flight_.end()) in_flight_.erase(flight);
    fill(now);
}

void Reliable::on_data(std::uint32_t sequence, base::ByteView payload) {
    const bool delivered = sequence < next_expected_;
    // `delivered` goes first because the unsigned difference would wrap for old numbers. With 10
    // expected, 521 is taken in and 522 refused. A refusal is not acknowledged, so the sender
    // keeps the datagram and tries again.
    if (!delivered && sequence - next_expected_ >= kReceiveWindow) return tally::bump(Counter::Refused);

    // Old data is acknowledged too: it comes again only because our first acknowledgement was lost.
    outgoing_.push(ack_datagram(sequence));
    if (delivered) return tally::bump(Counter::AlreadyHad);
    tally::bump(Counter::Kept);
    if (sequence != next_expected_) return hold(sequence, payload);

    // With 5 expected and 6, 7 and 9 held, the arrival of 5 delivers 5, 6 and 7, then the loop
    // stops at the missing 8.
    deliver(payload);
    while (const auto held = early_.extract(next_expected_)) deliver(held.mapped());
}

void Reliable::hold(std::uint32_t sequence, base::ByteView payload) {
    const auto [held, is_new] = early_.try_emplace(sequence);
    if (!is_new) {
        tally::bump(Counter::AlreadyHad);
        if (!std::ranges::equal(held->second, payload)) tally::bump(Counter::Clashed);
    }
    held->second.assign(payload.begin(), payload.end());
}

void Reliable::deliver(base::ByteView payload) {
    received_.push(payload);
    ++next_expected_;
}

namespace tally {

void bump(Counter counter) {
    counters[std::to_underlying(counter)].fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t count(Counter counter) {
    return counters[std::to_underlying(counter)].load(std::memory_order_relaxed);
}

std::string read_out() {
    std::string line;
    for (std::size_t index = 0; index < kLabels.size(); ++index) {
        line += kLabels[index];
        line += std::to_string(count(static_cast<Counter>(index)));
    }
    return line;
}

}  // namespace tally
}  // namespace net::reliable
