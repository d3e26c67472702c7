#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "base/bytes.h"
#include "base/result.h"

namespace net::crypto {

/// The client's first message: the magic, the protocol version and its X25519 key.
using Hello = std::array<std::uint8_t, 38>;

/// The server's answer: its X25519 key, 16 random bytes and its signature.
using Reply = std::array<std::uint8_t, 112>;

/// An X25519 or Ed25519 public key.
using PublicKey = std::array<std::uint8_t, 32>;

/// The bytes of a sealed record before its ciphertext.
inline constexpr std::size_t kCounterSize = 8;

/// How much longer a sealed record is than its plaintext: the counter and the tag.
inline constexpr std::size_t kSealOverhead = kCounterSize + 16;

/// Overwrites bytes with zeros in a way that the compiler cannot drop.
void wipe(std::span<std::uint8_t> bytes);

/// Key material that is wiped wherever a copy of it ends.
template <std::size_t Size>
struct Secret {
    std::array<std::uint8_t, Size> bytes{};

    Secret() = default;
    Secret(const Secret&) = default;
    Secret& operator=(const Secret&) = default;
    ~Secret() { wipe(bytes); }
};

/// A symmetric key or an X25519 secret.
using Key = Secret<32>;

/// Why a key exchange failed or a record did not open.
struct CryptoError {
    /// The kinds of failure.
    enum class Kind { BadMagic, BadVersion, Malformed, BadSignature, Decrypt, Replay };

    Kind kind;
    /// The hello's version, for `BadVersion`.
    std::uint16_t version = 0;

    /// The sentence for the player.
    std::string text() const;

    /// The kind's name: "Decrypt", "BadVersion(3)".
    std::string debug() const;

    bool operator==(const CryptoError&) const = default;
};

/// A value, or the cryptographic failure that prevented it.
template <class T>
using CryptoResult = base::Result<T, CryptoError>;

/// The two keys of one link.
struct SessionKeys {
    Key client_to_server;
    Key server_to_client;
};

/// Derives a link's keys from the X25519 result and the handshake's transcript.
SessionKeys derive(std::span<const std::uint8_t, 32> shared_secret, base::ByteView transcript);

/// Seals one end's records with ChaCha20-Poly1305 and opens the other's, each only once.
class Session {
public:
    /// A session that has sealed and opened nothing yet.
    Session(const Key& seal_key, const Key& open_key) : seal_key_(seal_key), open_key_(open_key) {}

    // A copy would seal under counters that the original uses too.
    Session(Session&&) = default;
    Session& operator=(Session&&) = default;

    /// The next record: its counter, the ciphertext and the tag.
    base::Bytes seal(base::ByteView plaintext);

    /// Like `seal`, into a `record` that is exactly `kSealOverhead` bytes longer than the plaintext.
    void seal_into(std::span<std::uint8_t> record, base::ByteView plaintext);

    /// A record's plaintext. A failure leaves the session as it was.
    CryptoResult<base::Bytes> open(base::ByteView record);

    /// Like `open`, but overwrites the ciphertext (even when it fails) and returns a view into `record`.
    CryptoResult<base::ByteView> open_in_place(std::span<std::uint8_t> record);

private:
    bool admit(std::uint64_t counter);

    Key seal_key_;
    Key open_key_;
    std::uint64_t send_counter_ = 0;
    std::uint64_t highest_ = 0;
    /// Bit k: the counter k below the highest has been accepted. Zero until the first record.
    std::uint64_t accepted_ = 0;
};

/// A server's long-term Ed25519 key pair.
class Identity {
public:
    /// A new random identity.
    static Identity generate();

    /// The identity that a secret seed stands for.
    static Identity from_seed(std::span<const std::uint8_t, 32> seed);

    /// What clients are given as the server identity.
    const PublicKey& public_key() const { return public_key_; }

    /// The Ed25519 signature of a message.
    std::array<std::uint8_t, 64> sign(base::ByteView message) const;

private:
    Identity() = default;

    Secret<64> secret_;
    PublicKey public_key_{};
};

/// The client's half of the key exchange, between the hello and the reply.
class ClientHandshake {
public:
    /// Begins an exchange with the server that holds `server_identity`.
    static ClientHandshake start(const PublicKey& server_identity);

    /// What the caller sends to the server, unchanged.
    const Hello& hello() const { return hello_; }

    /// Checks the server's reply and makes the session. The secret is wiped either way.
    CryptoResult<Session> finish(base::ByteView reply) &&;

private:
    ClientHandshake() = default;

    Key secret_;
    PublicKey server_identity_{};
    Hello hello_{};
};

/// The server's half of the key exchange, once done.
struct ServerHandshake {
    Session session;
    /// What the caller sends to the client, unchanged.
    Reply reply;

    /// Answers a client's hello.
    static CryptoResult<ServerHandshake> accept(const Identity& identity, base::ByteView hello);
};

}  // namespace net::crypto
