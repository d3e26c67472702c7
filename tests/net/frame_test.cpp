/*
 * Checks how a connection cuts a byte stream into sealed records and packets, and how it words its
 * errors. The tests take bytes that the connection sealed itself and feed them back whole, in
 * pieces or altered. Counters and the number of good records carry on within a test, so the
 * expected texts depend on the order of calls.
 */
#include "net/frame.h"

#include <gtest/gtest.h>

#include "net/samples.h"
#include "support/memory_stream.h"

namespace net::frame {
namespace {

using samples::hex;

// A connection that hears what the test feeds it, under the key that it seals with.
class Frame : public testing::Test {
protected:
    base::Bytes framed(std::string_view plaintext) {
        EXPECT_TRUE(connection.send_record(hex(plaintext)));
        base::Bytes bytes(sent.size());
        sent.pop(bytes);
        return bytes;
    }

    // Feeds bytes in and reads once, so at most one packet comes back; an incomplete record gives
    // "nothing". A packet other than Rejected would make std::get throw.
    std::string hear(base::ByteView bytes) {
        heard.push(bytes);
        const auto packet = connection.read_server();
        if (!packet) return packet.error().text();
        return *packet ? std::get<packet::to_client::Rejected>(**packet).reason : "nothing";
    }

    // Declared before the connection, whose stream works on both queues.
    ByteQueue heard, sent;
    Connection connection{std::make_unique<support::MemoryStream>(heard, sent), crypto::Session({}, {})};
};

TEST_F(Frame, PutsRecordsTogetherHoweverTheyAreCut) {
    const base::Bytes first = framed("82 010061");
    // The four-byte length, lowest byte first, is 28: four bytes of plaintext and 24 of sealing.
    // The eight-byte counter follows.
    EXPECT_EQ(base::to_bytes(std::span(first).first(12)), hex("1c000000 0000000000000000"));
    for (std::size_t at = 0; at < first.size(); ++at) {
        EXPECT_EQ(hear(std::span(first).subspan(at, 1)), at + 1 < first.size() ? "nothing" : "a");
    }
    heard.push(framed("82 010062"));
    EXPECT_EQ(hear(framed("82 010063")), "b");
    // Two records were waiting, so the second is found without new bytes.
    EXPECT_EQ(hear({}), "c");
}

TEST_F(Frame, SaysWhichRecordFailed) {
    base::Bytes record = framed("82 010061");
    EXPECT_EQ(hear(record), "a");
    EXPECT_EQ(hear(record), "Replay on record 0, 28 bytes, after 1 good ones");
    // The first byte of the counter, right after the length.
    record[4] = 9;
    EXPECT_EQ(hear(record), "Decrypt on record 9, 28 bytes, after 1 good ones");
    // A record of no bytes has no counter to name, so the largest 64-bit number appears instead.
    EXPECT_EQ(hear(hex("00000000")), "Malformed on record 18446744073709551615, 0 bytes, after 1 good ones");
    EXPECT_EQ(hear(framed("c8")), "unknown packet tag 200");
    EXPECT_EQ(hear(framed("")), "the packet ends early");
}

TEST_F(Frame, RefusesRecordsOverThirtyTwoMebibytes) {
    EXPECT_EQ(hear(hex("01000002")), "a record claimed 33554433 bytes");
    // Exactly 33554432 bytes is still allowed, so the connection waits for the body.
    EXPECT_EQ(hear(hex("00000002")), "nothing");
    // Sealing adds 24 bytes, which makes this one byte too long. It is refused before a single
    // byte is sent.
    EXPECT_EQ(connection.send_record(base::Bytes(kMaxRecord - 23)).error().text(),
              "a record claimed 33554433 bytes");
    EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace net::frame
