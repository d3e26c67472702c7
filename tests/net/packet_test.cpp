/*
 * Checks the bytes of the packets in both directions. Sample packets paired with their expected
 * bytes go through encoding and decoding, and further tests cover input that must fail and values
 * that are too long to travel whole.
 */
#include "net/packet.h"

#include <gtest/gtest.h>

#include "net/samples.h"

namespace net::packet {
namespace {

using samples::hex;

// Checks each sample both ways. Every shorter prefix must say that the packet ends early, and one
// extra byte at the end must be ignored. The set of variant indexes shows that no kind lacks a
// sample.
template <class Packet>
void check_layouts(const std::vector<samples::Sample<Packet>>& samples, std::size_t kinds) {
    std::set<std::size_t> seen;
    for (const auto& [packet, text] : samples) {
        SCOPED_TRACE(text);
        seen.insert(packet.index());
        base::Bytes bytes = hex(text);
        EXPECT_EQ(packet.encode(), bytes);
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            EXPECT_EQ(Packet::decode(std::span(bytes).first(size)).error().text(), "the packet ends early");
        }
        EXPECT_TRUE(Packet::decode(bytes).value() == packet);
        bytes.push_back(0xEE);
        EXPECT_TRUE(Packet::decode(bytes).value() == packet);
    }
    EXPECT_EQ(seen.size(), kinds);
}

TEST(Packet, EveryClientKindHasItsBytes) {
    // The tags run from 1 to 14, which is why 0 and 15 are refused further down.
    check_layouts(samples::client_packets(), 14);
}

TEST(Packet, EveryServerKindHasItsBytes) {
    // The tags run from 0x81 to 0x96, which makes 22; their neighbours 0x80 and 0x97 are the first
    // two bad cases below.
    check_layouts(samples::server_packets(), 22);
}

TEST(Packet, BadInputEndsInItsError) {
    // Lengths have their lowest byte first. A string length of 0110 is 4097, one over the cap,
    // while 0010 is 4096, allowed but without its bytes. The tag 0x92 has a four-byte length
    // capped at 0x02000000. The strings are an overlong zero, a surrogate and a code point above
    // U+10FFFF. Tag 13 exists, but for the client's packets.
    const std::pair<std::string, std::string_view> cases[] = {
        {"80", "unknown packet tag 128"},
        {"97", "unknown packet tag 151"},
        {"0d", "unknown packet tag 13"},
        {"82 0110" + std::string(2 * 4097, '6'), "a length in the packet is over the cap"},
        {"82 0010 61", "the packet ends early"},
        {"92 01000002", "a length in the packet is over the cap"},
        {"92 00000002", "the packet ends early"},
        {"91 00000000 ffffffff", "the packet ends early"},
        {"82 0200 c080", "a string is not utf-8"},
        {"82 0300 eda080", "a string is not utf-8"},
        {"82 0400 f4908080", "a string is not utf-8"},
    };
    for (const auto& [bytes, text] : cases) {
        // Cuts the label, because one case has more than 8000 digits.
        EXPECT_EQ(ServerPacket::decode(hex(bytes)).error().text(), text) << bytes.substr(0, 30);
    }
    EXPECT_EQ(ClientPacket::decode(hex("00")).error().text(), "unknown packet tag 0");
    EXPECT_EQ(ClientPacket::decode(hex("0f")).error().text(), "unknown packet tag 15");
}

TEST(Packet, AnyByteButZeroIsTrue) {
    EXPECT_TRUE(std::get<to_server::VoiceMuted>(ClientPacket::decode(hex("0b 07")).value()).muted);
}

TEST(Packet, ALongTextIsCutBetweenCharacters) {
    const auto arrives_as = [](const std::string& text) {
        const ClientPacket chat = to_server::Chat{text};
        return std::get<to_server::Chat>(ClientPacket::decode(chat.encode()).value()).text;
    };
    // The cap is 4096 bytes and é takes two. Here one é fits exactly; below, 4095 + 2 would pass
    // the cap, so the whole character goes.
    EXPECT_EQ(arrives_as(std::string(4094, 'a') + "éé"), std::string(4094, 'a') + "é");
    EXPECT_EQ(arrives_as(std::string(4095, 'a') + "é"), std::string(4095, 'a'));
}

TEST(Packet, OnlyAsManyPlayersTravelAsTheCountCanSay) {
    const base::Bytes bytes =
        ServerPacket(to_client::Players{.players = std::vector<PlayerEntry>(70'000)}).encode();
    // The count has 16 bits, so 65535 entries of 46 bytes follow 7 bytes of head and the other
    // 4465 are left out. Writing 70000 itself would have wrapped the count to 4464.
    EXPECT_EQ(bytes.size(), 7 + 65'535 * 46);
    EXPECT_EQ(std::get<to_client::Players>(ServerPacket::decode(bytes).value()).players.size(), 65'535);
}

TEST(Packet, BodyPartsAreNamedExactly) {
    EXPECT_EQ(form::body_part("Left Arm"), 7);
    // Case matters, and an unknown name gives no number.
    EXPECT_EQ(form::body_part("left arm"), std::nullopt);
}

}  // namespace
}  // namespace net::packet
