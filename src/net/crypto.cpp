/*
 * Sets up an encrypted session between client and server, then protects its records. The client's
 * hello carries a fresh X25519 key; the server's reply carries its own, 16 random bytes and an
 * Ed25519 signature over a transcript of both messages. Both sides feed the shared secret and that
 * transcript to derive, which gives one key for each direction. Session then numbers and encrypts
 * records with ChaCha20-Poly1305, and refuses counters that were used or are too old.
 */
#include "net/crypto.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include <blake3.h>
#include <fmt/format.h>
#include <sodium.h>

#include "base/fatal.h"

namespace net::crypto {
namespace {

using Kind = CryptoError::Kind;

constexpr std::array<std::uint8_t, 4> kMagic = {'T', 'R', 'N', 0x02};
constexpr std::uint16_t kVersion = 2;
constexpr std::string_view kHandshakeLabel = "tarnel handshake2";
// A plain array, because BLAKE3 wants a context string that ends with a zero byte.
constexpr char kKeyContext[] = "tarnel session keys2";

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kHelloKeyOffset = kMagic.size() + sizeof kVersion;
// The reply's key and random bytes, which the signature after them covers.
constexpr std::size_t kSignedSize = kKeySize + 16;
// One counter for each bit of a 64-bit mask, so admit cannot look further back without a wider
// mask.
constexpr std::uint64_t kReplayWindow = 64;

using Transcript = std::array<std::uint8_t, kHandshakeLabel.size() + kKeySize + kSignedSize>;
using Nonce = std::array<std::uint8_t, crypto_aead_chacha20poly1305_ietf_NPUBBYTES>;

std::unexpected<CryptoError> fail(Kind kind) {
    return base::fail(CryptoError{kind});
}

// Besides the random source, this picks the fastest cipher code that the processor can run.
void start_sodium() {
    // The static runs sodium_init once, even with several threads. It answers 1 when already
    // initialised, hence the test for >= 0.
    static const bool started = sodium_init() >= 0;
    if (!started) base::fatal("the random source failed");
}

void fill_random(std::span<std::uint8_t> bytes) {
    start_sodium();
    randombytes_buf(bytes.data(), bytes.size());
}

Key draw_secret(std::span<std::uint8_t, kKeySize> public_key) {
    Key secret;
    fill_random(secret.bytes);
    crypto_scalarmult_base(public_key.data(), secret.bytes.data());
    return secret;
}

// Joins the label (17 bytes), the client's key (32) and the reply's first 48 bytes, 97 in all. The
// server calls this before its signature exists, so nothing after those 48 may be read. Callers
// check the message sizes first.
Transcript transcript_of(base::ByteView hello, base::ByteView reply) {
    Transcript transcript;
    auto next = std::ranges::copy(kHandshakeLabel, transcript.begin()).out;
    next = std::ranges::copy(hello.subspan(kHelloKeyOffset), next).out;
    std::ranges::copy(reply.first(kSignedSize), next);
    return transcript;
}

// A key of low order gives a result of all zeros, which anyone could compute; libsodium reports it.
std::optional<SessionKeys> agree(const Key& secret, base::ByteView their_key, const Transcript& transcript) {
    Key shared;
    if (crypto_scalarmult(shared.bytes.data(), secret.bytes.data(), their_key.data()) != 0)
        return std::nullopt;
    return derive(shared.bytes, transcript);
}

// Puts the counter at the end of the 12-byte nonce and leaves the front zero. A nonce must not
// repeat under one key; with a key for each direction, both sides may use the same counter.
Nonce nonce_of(base::ByteView record) {
    Nonce nonce{};
    std::ranges::copy(record.first(kCounterSize), nonce.end() - kCounterSize);
    return nonce;
}

}  // namespace

void wipe(std::span<std::uint8_t> bytes) {
    // Unlike memset, this is not optimised away when the buffer is never read again.
    sodium_memzero(bytes.data(), bytes.size());
}

std::string CryptoError::text() const {
    switch (kind) {
        case Kind::BadMagic: return "not an zq7 2.0 client";
        case Kind::BadVersion: return fmt::format("protocol version {} is not supported", version);
        case Kind::Malformed: return "malformed handshake";
        case Kind::BadSignature: return "the server identity did not verify";
        case Kind::Decrypt: return "a record failed to decrypt";
        case Kind::Replay: return "a record counter was reused";
    }
    std::unreachable();
}

std::string CryptoError::debug() const {
    // Indexed by the enum's value, so the names must keep the order of Kind.
    constexpr const char* kNames[] = {"BadMagic",     "BadVersion", "Malformed",
                                      "BadSignature", "Decrypt",    "Replay"};
    const char* name = kNames[std::to_underlying(kind)];
    return kind == Kind::BadVersion ? fmt::format("{}({})", name, version) : name;
}

SessionKeys derive(std::span<const std::uint8_t, 32> shared_secret, base::ByteView transcript) {
    start_sodium();
    blake3_hasher hasher;
    blake3_hasher_init_derive_key(&hasher, kKeyContext);
    blake3_hasher_update(&hasher, shared_secret.data(), shared_secret.size());
    blake3_hasher_update(&hasher, transcript.data(), transcript.size());

    SessionKeys keys;
    // One 64-byte output stream is split in two: bytes 0 to 31 for client to server, 32 to 63 for
    // the other way.
    blake3_hasher_finalize_seek(&hasher, 0, keys.client_to_server.bytes.data(), kKeySize);
    blake3_hasher_finalize_seek(&hasher, kKeySize, keys.server_to_client.bytes.data(), kKeySize);
    // The hasher has absorbed the shared secret, so its state is erased too.
    sodium_memzero(&hasher, sizeof hasher);
    return keys;
}

base::Bytes Session::seal(base::ByteView plaintext) {
    base::Bytes record(plaintext.size() + kSealOverhead);
    seal_into(record, plaintext);
    return record;
}

void Session::seal_into(std::span<std::uint8_t> record, base::ByteView plaintext) {
    // The counter is stored first because nonce_of reads it back from the record. It is also
    // passed as additional data, so a changed counter makes decryption fail.
    base::store(record.data(), send_counter_++);
    crypto_aead_chacha20poly1305_ietf_encrypt(record.data() + kCounterSize, nullptr, plaintext.data(),
                                              plaintext.size(), record.data(), kCounterSize, nullptr,
                                              nonce_of(record).data(), seal_key_.bytes.data());
}

CryptoResult<base::Bytes> Session::open(base::ByteView record) {
    base::Bytes copy = base::to_bytes(record);
    // The view points into the local copy, so the plaintext needs its own bytes before returning.
    return base::to_bytes(TRY(open_in_place(copy)));
}

CryptoResult<base::ByteView> Session::open_in_place(std::span<std::uint8_t> record) {
    // Keeps the subspan and the subtraction below from running out of range.
    if (record.size() < kSealOverhead) return fail(Kind::Malformed);
    const auto sealed = record.subspan(kCounterSize);
    if (crypto_aead_chacha20poly1305_ietf_decrypt(sealed.data(), nullptr, nullptr, sealed.data(),
                                                  sealed.size(), record.data(), kCounterSize,
                                                  nonce_of(record).data(), open_key_.bytes.data()) != 0) {
        return fail(Kind::Decrypt);
    }
    // The counter is believed only after decryption succeeds; otherwise a forged, huge one would
    // move the window and shut out genuine records.
    if (!admit(base::load<std::uint64_t>(record.data()))) return fail(Kind::Replay);
    return sealed.first(record.size() - kSealOverhead);
}

// Bit n of accepted_ stands for counter highest_ - n. With highest_ 10 and mask 1, counter 13
// shifts the mask by 3 to binary 1001. Counter 12 is then 1 behind, finds its bit clear and is
// taken, giving 1011; a second 10 is 3 behind, finds its bit set and is refused.
bool Session::admit(std::uint64_t counter) {
    if (counter > highest_) {
        const std::uint64_t ahead = counter - highest_;
        // Shifting a 64-bit value by 64 or more is undefined, so a jump that large clears the mask
        // instead.
        accepted_ = (ahead < kReplayWindow ? accepted_ << ahead : 0) | 1;
        highest_ = counter;
        return true;
    }
    const std::uint64_t behind = highest_ - counter;
    // The distance is tested first, which keeps the shift below 64.
    if (behind >= kReplayWindow || (accepted_ >> behind & 1) != 0) return false;
    accepted_ |= std::uint64_t{1} << behind;
    return true;
}

Identity Identity::generate() {
    Key seed;
    fill_random(seed.bytes);
    return from_seed(seed.bytes);
}

// The same seed gives the same key pair, so keeping the seed keeps the identity.
Identity Identity::from_seed(std::span<const std::uint8_t, 32> seed) {
    start_sodium();
    Identity identity;
    crypto_sign_seed_keypair(identity.public_key_.data(), identity.secret_.bytes.data(), seed.data());
    return identity;
}

std::array<std::uint8_t, 64> Identity::sign(base::ByteView message) const {
    std::array<std::uint8_t, 64> signature;
    crypto_sign_detached(signature.data(), nullptr, message.data(), message.size(), secret_.bytes.data());
    return signature;
}

ClientHandshake ClientHandshake::start(const PublicKey& server_identity) {
    ClientHandshake handshake;
    handshake.server_identity_ = server_identity;
    std::ranges::copy(kMagic, handshake.hello_.begin());
    base::store(&handshake.hello_[kMagic.size()], kVersion);
    handshake.secret_ = draw_secret(std::span(handshake.hello_).last<kKeySize>());
    return handshake;
}

CryptoResult<Session> ClientHandshake::finish(base::ByteView reply) && {
    // The secret leaves the handshake at once, so even a refused reply uses it up.
    const Key secret = std::exchange(secret_, Key());
    if (reply.size() != std::tuple_size_v<Reply>) return fail(Kind::Malformed);
    const Transcript transcript = transcript_of(hello_, reply);
    // The signature starts at byte 48 of the reply. Since the transcript holds this client's own
    // key, a reply made for another hello does not verify.
    if (crypto_sign_verify_detached(&reply[kSignedSize], transcript.data(), transcript.size(),
                                    server_identity_.data()) != 0) {
        return fail(Kind::BadSignature);
    }
    const auto keys = agree(secret, reply.first(kKeySize), transcript);
    if (!keys) return fail(Kind::Malformed);
    return Session(keys->client_to_server, keys->server_to_client);
}

CryptoResult<ServerHandshake> ServerHandshake::accept(const Identity& identity, base::ByteView hello) {
    // Checked first so that the reads below stay in range; a hello of another length is Malformed
    // whatever version it names.
    if (hello.size() != std::tuple_size_v<Hello>) return fail(Kind::Malformed);
    if (!std::ranges::equal(hello.first(kMagic.size()), kMagic)) return fail(Kind::BadMagic);
    const auto version = base::load<std::uint16_t>(&hello[kMagic.size()]);
    if (version != kVersion) return base::fail(CryptoError{Kind::BadVersion, version});

    Reply reply;
    const Key secret = draw_secret(std::span(reply).first<kKeySize>());
    fill_random(std::span(reply).subspan(kKeySize, kSignedSize - kKeySize));
    const Transcript transcript = transcript_of(hello, reply);
    // Signing waits until the key and random bytes are in place, as the transcript covers both.
    std::ranges::copy(identity.sign(transcript), reply.begin() + kSignedSize);

    const auto keys = agree(secret, hello.subspan(kHelloKeyOffset), transcript);
    if (!keys) return fail(Kind::Malformed);
    // The keys go in the opposite order to the client's, so that each side opens with the key the
    // other seals with.
    return ServerHandshake{Session(keys->server_to_client, keys->client_to_server), reply};
}

}  // namespace net::crypto
