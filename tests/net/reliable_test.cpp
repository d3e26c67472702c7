/*
 * Checks the ordered stream that is built on datagrams, without sockets or a real clock. The tests
 * pass the time in by hand, take outgoing datagrams from one stream and give them to another, or
 * write them out byte by byte. A data datagram is a 00, a four-byte number, a two-byte length and
 * the payload; an acknowledgement is a 01 and the number.
 */
#include "net/reliable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/samples.h"

namespace net::reliable {
namespace {

using namespace std::chrono_literals;
using samples::counting_bytes;
using samples::hex;
using tally::Counter;
using testing::ElementsAre;

const Clock::time_point kStart;

// Takes datagrams until none is left, so a second call at the same moment shows just what is new.
std::vector<base::Bytes> outgoing(Reliable& stream) {
    std::vector<base::Bytes> datagrams;
    while (const auto datagram = stream.take_outgoing()) datagrams.push_back(base::to_bytes(*datagram));
    return datagrams;
}

// Pieces of 700 bytes do not line up with payloads of 512, so reads also cross from one datagram
// into the next.
base::Bytes received(Reliable& stream) {
    base::Bytes all;
    std::array<std::uint8_t, 700> piece;
    while (const std::size_t size = stream.read(piece)) base::append(all, std::span(piece).first(size));
    return all;
}

// Loss and duplication are chances from 0 to 1, and the delay is drawn evenly from 0 up to the
// given milliseconds.
struct Weather {
    const char* name;
    double loss;
    double duplication;
    int most_delay_ms;
};

// One direction of a network.
class Path {
public:
    // A fixed seed makes a failing run repeatable.
    Path(Weather weather, unsigned seed) : weather_(weather), random_(seed) {}

    // Moves one step of time in one direction. Datagrams due for sending are put under way with
    // their arrival time, and those whose time has come are delivered. Acknowledgements that this
    // causes wait in the receiver until the opposite path carries them.
    void carry(Reliable& from, Reliable& to, Clock::time_point now) {
        from.tick(now);
        for (const base::Bytes& datagram : outgoing(from)) {
            // Each copy draws its own delay and its own loss, so one copy can arrive without the
            // other.
            for (int copies = 1 + happens(weather_.duplication); copies > 0; --copies) {
                const std::chrono::milliseconds delay(random_() % (weather_.most_delay_ms + 1));
                if (!happens(weather_.loss)) under_way_.emplace(now + delay, datagram);
            }
        }
        while (!under_way_.empty() && under_way_.begin()->first <= now) {
            to.on_datagram(under_way_.extract(under_way_.begin()).mapped(), now);
        }
    }

private:
    bool happens(double chance) { return std::bernoulli_distribution(chance)(random_); }

    Weather weather_;
    std::mt19937 random_;
    // Sorted by arrival, so a later datagram with a shorter delay overtakes an earlier one.
    std::multimap<Clock::time_point, base::Bytes> under_way_;
};

TEST(Reliable, DeliversInOrderOnceWhateverTheNetworkDoes) {
    const Weather weathers[] = {
        {"clear", 0, 0, 0},        {"lossy", 0.3, 0, 0},           {"duplicating", 0, 0.5, 0},
        {"reordering", 0, 0, 500}, {"all at once", 0.3, 0.3, 500},
    };
    // At 512 bytes each this takes 1172 datagrams, far more than may be in flight together, and
    // the last is not full.
    const base::Bytes sent = counting_bytes(600'001);
    for (const Weather& weather : weathers) {
        for (unsigned seed = 0; seed < 3; ++seed) {
            SCOPED_TRACE(fmt::format("{}, seed {}", weather.name, seed));
            Reliable left, right;
            // Different seeds keep the two directions from having the same luck.
            Path rightward(weather, seed), leftward(weather, seed + 100);
            left.write(sent, kStart);
            right.write(sent, kStart);
            // The two minutes are simulated in steps of 10 ms. A pair that has not settled by then
            // is caught by the comparisons below.
            for (auto now = kStart; now < kStart + 2min && !(left.settled() && right.settled());
                 now += 10ms) {
                rightward.carry(left, right, now);
                leftward.carry(right, left, now);
            }
            EXPECT_TRUE(received(left) == sent);
            EXPECT_TRUE(received(right) == sent);
        }
    }
}

TEST(Reliable, KeepsSixtyFourDatagramsInFlight) {
    Reliable stream;
    // One byte more than 64 full payloads, so a 65th datagram is left waiting.
    stream.write(base::Bytes(64 * 512 + 1, 0xAB), kStart);
    const auto first = outgoing(stream);
    ASSERT_EQ(first.size(), 64);
    EXPECT_EQ(first[1].size(), 519);
    EXPECT_EQ(base::to_bytes(std::span(first[1]).first(8)), hex("00 01000000 0002 ab"));

    // Number 64 has not been sent yet, so acknowledging it frees no place. Number 33 has, and the
    // waiting datagram goes out although number 0 is still unanswered.
    stream.on_datagram(hex("01 40000000"), kStart);
    EXPECT_TRUE(outgoing(stream).empty());
    stream.on_datagram(hex("01 21000000"), kStart);
    EXPECT_THAT(outgoing(stream), ElementsAre(hex("00 40000000 0100 ab")));
}

TEST(Reliable, ResendsEveryTwoHundredMilliseconds) {
    Reliable stream;
    stream.write(hex("01"), kStart);
    // The steps share one stream. The first send is taken at 199 ms, yet a resend is due at 200,
    // so the interval counts from the write and not from the taking.
    for (const auto& [time, count] : {std::pair{199ms, 1}, {199ms, 0}, {200ms, 1}, {399ms, 0}, {400ms, 1}}) {
        stream.tick(kStart + time);
        EXPECT_EQ(outgoing(stream).size(), count) << time.count();
    }
}

TEST(Reliable, CountsWhatItCannotUse) {
    // A data datagram needs 7 bytes and an acknowledgement 5, so the first three are runts.
    // Numbers may lie up to 511 (ff010000) ahead of the next expected one; 512 is refused.
    // Datagrams that are kept, repeated or clashing are acknowledged, so that their sender stops
    // resending, and the rest get no answer.
    const struct {
        const char* datagram;
        Counter counter;
        const char* answer;
    } cases[] = {
        {"", Counter::Runts, ""},
        {"01 000000", Counter::Runts, ""},
        {"00 00000000 00", Counter::Runts, ""},
        {"00 00000000 0200 aa", Counter::Clamped, ""},
        {"00 00020000 0100 aa", Counter::Refused, ""},
        {"00 ffffffff 0100 aa", Counter::Refused, ""},
        {"00 ff010000 0100 aa", Counter::Kept, "01 ff010000"},
        {"00 01000000 0100 bb", Counter::Kept, "01 01000000"},
        {"00 01000000 0100 cc", Counter::Clashed, "01 01000000"},
        {"00 00000000 0100 aa", Counter::Kept, "01 00000000"},
        {"00 00000000 0100 aa", Counter::AlreadyHad, "01 00000000"},
    };
    Reliable stream;
    for (const auto& [datagram, counter, answer] : cases) {
        SCOPED_TRACE(datagram);
        // The counts are not tied to one stream, so the growth is compared and not the total.
        const std::uint64_t before = tally::count(counter);
        stream.on_datagram(hex(datagram), kStart);
        EXPECT_EQ(tally::count(counter), before + 1);
        EXPECT_EQ(base::to_bytes(stream.take_outgoing().value_or(base::ByteView())), hex(answer));
    }
    // The later cc replaced bb under number 1. Number 511 stays back, since those from 2 on are
    // missing.
    EXPECT_EQ(received(stream), hex("aacc"));
    EXPECT_THAT(
        tally::read_out(),
        testing::MatchesRegex("kept [0-9]+, refused out of window [0-9]+, already had [0-9]+, resent [0-9]+, "
                              "runts [0-9]+, clashed [0-9]+, cut short [0-9]+"));
}

}  // namespace
}  // namespace net::reliable
