/*
 * Checks the key exchange and the sealed records that follow it. A client sends a hello, the
 * server answers with a signed reply, and both ends derive a pair of keys, one for each direction.
 * The handshake tests feed altered messages to either end and compare the named error. The session
 * tests use one key for both directions, so that a session can open what it sealed itself.
 */
#include "net/crypto.h"

#include <gtest/gtest.h>

#include "base/encoding.h"
#include "net/samples.h"

namespace net::crypto {
namespace {

using samples::hex;

// Gives one string for success and failure alike, so that a table of cases can hold either.
template <class T>
std::string outcome(const CryptoResult<T>& result) {
    return result ? "ok" : result.error().debug();
}

TEST(Crypto, KeysAndRecordsMatchTheKnownAnswer) {
    std::array<std::uint8_t, 32> secret;
    std::iota(secret.begin(), secret.end(), 0);
    // The 80 zero bytes stand where a real transcript has the client key (32), the server key (32)
    // and the randoms (16).
    const SessionKeys keys = derive(secret, base::as_bytes("tarnel handshake2" + std::string(80, '\0')));
    EXPECT_EQ(base::to_hex(keys.client_to_server.bytes),
              "18e0505f4b0aefe4a9fa70020d0de9e2b0564a71dd65aa1e2f70db5b0074a951");
    EXPECT_EQ(base::to_hex(keys.server_to_client.bytes),
              "f5ce7558530ec0cdf92284f6bf23b7aa3e831ad662970b1ee82eb8fe83cc813d");

    Session session(keys.client_to_server, keys.server_to_client);
    // An empty record still has 24 bytes: a counter of 8 and a tag of 16. Sealing it uses up
    // counter 0, so the record below begins with counter 1, lowest byte first.
    EXPECT_EQ(session.seal({}).size(), 24);
    EXPECT_EQ(base::to_hex(session.seal(hex("0d"))), "0100000000000000850f284c0a536374dfde4f705ae0a914ea");
}

class Handshake : public testing::Test {
protected:
    // A reply around any X25519 key, signed over a transcript that is put together here.
    base::Bytes reply_with(const base::Bytes& key) const {
        // The reply is the key, 16 random bytes and a signature. The signature covers the label,
        // the client's key without the 6 bytes before it, and then the reply so far, so this order
        // must match what the client puts together.
        base::Bytes reply = key;
        base::append(reply, "sixteen  randoms");
        base::Bytes transcript = base::to_bytes("tarnel handshake2");
        base::append(transcript, std::span(client.hello()).subspan(6));
        base::append(transcript, reply);
        base::append(reply, identity.sign(transcript));
        return reply;
    }

    // Finishing consumes a handshake, so a copy is used and the same hello can be finished many
    // times.
    std::string finish(base::ByteView reply) const { return outcome(ClientHandshake(client).finish(reply)); }

    // Must be declared before the client, which is started with its public key.
    const Identity identity = Identity::generate();
    const ClientHandshake client = ClientHandshake::start(identity.public_key());
};

TEST_F(Handshake, GivesSessionsThatMirrorEachOther) {
    EXPECT_EQ(base::to_hex(std::span(client.hello()).first(6)), "54524e020200");
    auto server = ServerHandshake::accept(identity, client.hello()).value();
    Session session = ClientHandshake(client).finish(server.reply).value();
    EXPECT_EQ(server.session.open(session.seal(hex("0102"))).value(), hex("0102"));
    EXPECT_EQ(session.open(server.session.seal({})).value(), base::Bytes());
    // Fails because the client opens with the server's key, not with the one it seals with.
    EXPECT_EQ(outcome(session.open(session.seal(hex("01")))), "Decrypt");
}

TEST_F(Handshake, TheServerRefusesABadHello) {
    // The X25519 base point, nine, as 32 bytes. A hello is four magic bytes, a two-byte version
    // and this key, 38 bytes in total; the two cases after the first are one byte short and one
    // byte long. The magic is judged before the version, and the all-zero key is refused as a
    // point of low order.
    const std::string key = "09" + std::string(62, '0');
    const std::pair<std::string, std::string_view> cases[] = {
        {"54524e02 0200" + key, "ok"},
        {"54524e02 02" + key, "Malformed"},
        {"54524e02 020000" + key, "Malformed"},
        {"54524e03 0300" + key, "BadMagic"},
        {"54524e02 0300" + key, "BadVersion(3)"},
        {"54524e02 0200" + std::string(64, '0'), "Malformed"},
    };
    for (const auto& [hello, expected] : cases) {
        EXPECT_EQ(outcome(ServerHandshake::accept(identity, hex(hello))), expected) << hello;
    }
}

TEST_F(Handshake, TheClientRefusesAReplyThatIsChangedCutOrOfLowOrder) {
    const base::Bytes good = reply_with(hex("09" + std::string(62, '0')));
    EXPECT_EQ(finish(good), "ok");
    for (std::size_t at = 0; at < good.size(); ++at) {
        base::Bytes changed = good;
        changed[at] ^= 1;
        EXPECT_EQ(finish(changed), "BadSignature") << at;
        EXPECT_EQ(finish(std::span(good).first(at)), "Malformed") << at;
    }
    // The signature is valid here, so the refusal comes from the key itself: the point 1 has low
    // order and would give a shared secret that does not depend on the client.
    EXPECT_EQ(finish(reply_with(hex("01" + std::string(62, '0')))), "Malformed");
}

TEST_F(Handshake, TheClientRefusesAnotherIdentity) {
    EXPECT_EQ(finish(ServerHandshake::accept(Identity::generate(), client.hello())->reply), "BadSignature");

    // A public key of 2 is no point on the curve. Starting with it works, and the failure appears
    // when the reply is checked.
    ClientHandshake off_the_curve = ClientHandshake::start(PublicKey{2});
    const Reply reply = ServerHandshake::accept(identity, off_the_curve.hello())->reply;
    EXPECT_EQ(outcome(std::move(off_the_curve).finish(reply)), "BadSignature");
}

TEST(Session, RefusesAChangedOrCutRecordAndStaysUsable) {
    Session session{Key(), Key()};
    const base::Bytes record = session.seal(hex("010203"));
    for (std::size_t at = 0; at < record.size(); ++at) {
        base::Bytes changed = record;
        changed[at] ^= 0x80;
        EXPECT_EQ(outcome(session.open(changed)), "Decrypt") << at;
        // Anything under 24 bytes cannot hold the counter and the tag. From 24 to 26 bytes the
        // shape is fine but the tag no longer matches.
        EXPECT_EQ(outcome(session.open(std::span(record).first(at))), at < 24 ? "Malformed" : "Decrypt")
            << at;
    }
    // The changed copies claimed counters as high as 2^63. Had a failed record moved the replay
    // window, counter 0 would now be refused.
    EXPECT_EQ(outcome(session.open(record)), "ok");
}

TEST(Session, OpensEachCounterOfTheWindowOnce) {
    Session session{Key(), Key()};
    std::vector<base::Bytes> records;
    while (records.size() < 265) records.push_back(session.seal({}));

    // The window covers the newest counter and the 63 before it. After 200, counter 136 is 64
    // behind and refused, while 137 is 63 behind and accepted once. The jump to 264 moves the
    // window by its whole width, so 200 drops out and 201, not seen before, is accepted.
    const std::pair<int, bool> arrivals[] = {
        {0, true},    {0, false},  {5, true},    {3, true},    {3, false},  {0, false},   {200, true},
        {136, false}, {137, true}, {137, false}, {200, false}, {264, true}, {200, false}, {201, true},
    };
    for (const auto& [counter, accepted] : arrivals) {
        EXPECT_EQ(outcome(session.open(records[counter])), accepted ? "ok" : "Replay") << counter;
    }
}

}  // namespace
}  // namespace net::crypto
