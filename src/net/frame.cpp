/*
 * Runs the key exchange on a stream, then carries each packet as a 4-byte length followed by one
 * sealed record. `connect` and `accept` mirror each other: one writes its hello and waits for the
 * reply, the other reads the hello and answers, and a `Connection` exists only after both steps
 * succeed. For reading, bytes collect in `incoming_` until a whole record is there, which is
 * decrypted where it lies and decoded from that view. Both directions share `session_`.
 */
#include "net/frame.h"

#include <limits>
#include <utility>

#include <fmt/format.h>

namespace net::frame {
namespace {

constexpr std::size_t kLengthSize = sizeof(std::uint32_t);

// The buffer grows with the bytes that have come, never with the length that was announced.
constexpr std::size_t kReadStep = 64 << 10;

IoResult<void> send_all(Stream& stream, base::ByteView bytes) {
    TRY(stream.write(bytes));
    return stream.flush();
}

// Needs at least `kLengthSize` bytes in the queue. It leaves them there, so the same length can be
// read again later.
std::size_t announced_length(ByteQueue& incoming) {
    return base::load<std::uint32_t>(incoming.bytes().data());
}

std::string text_of(const IoError& error) {
    return error.text;
}
std::string text_of(const TooLong& error) {
    return fmt::format("a record claimed {} bytes", error.length);
}
// Serves the causes without an overload of their own; for `IoError` and `TooLong` the plain
// functions win over this template.
std::string text_of(const auto& error) {
    return error.text();
}

}  // namespace

std::string NetError::text() const {
    return std::visit([](const auto& error) { return text_of(error); }, cause);
}

NetResult<Connection> Connection::connect(std::unique_ptr<Stream> stream,
                                          const crypto::PublicKey& server_identity) {
    auto handshake = crypto::ClientHandshake::start(server_identity);
    TRY(send_all(*stream, handshake.hello()));
    crypto::Reply reply;
    TRY(stream->read_exact(reply));
    crypto::Session session = TRY(std::move(handshake).finish(reply));
    return Connection(std::move(stream), std::move(session));
}

NetResult<Connection> Connection::accept(std::unique_ptr<Stream> stream, const crypto::Identity& identity) {
    crypto::Hello hello;
    TRY(stream->read_exact(hello));
    auto handshake = TRY(crypto::ServerHandshake::accept(identity, hello));
    TRY(send_all(*stream, handshake.reply));
    return Connection(std::move(stream), std::move(handshake.session));
}

Connection::Connection(std::unique_ptr<Stream> stream, crypto::Session session)
    : stream_(std::move(stream)), session_(std::move(session)) {}

NetResult<void> Connection::send_record(base::ByteView plaintext) {
    const std::size_t length = plaintext.size() + crypto::kSealOverhead;
    // The limit counts the overhead of 24 bytes, so the longest plaintext is 33,554,432 - 24 =
    // 33,554,408 bytes. Checking before sealing means that a refused packet uses up no counter,
    // and that the length fits in 32 bits.
    if (length > kMaxRecord) return base::fail(TooLong{length});

    // One write for the length and the record, so that a small packet is a single datagram or segment.
    const auto frame = outgoing_.prepare(kLengthSize + length);
    base::store(frame.data(), static_cast<std::uint32_t>(length));
    session_.seal_into(frame.subspan(kLengthSize), plaintext);
    // The prepared room is never committed, so `outgoing_` stays empty and the next frame starts
    // at the front of the buffer again.
    return send_all(*stream_, frame);
}

template <class Packet>
NetResult<std::optional<Packet>> Connection::read_packet() {
    if (!TRY(gather_record())) return std::nullopt;
    const base::ByteView plaintext = TRY(open_record());
    return TRY(Packet::decode(plaintext));
}

NetResult<std::optional<packet::ServerPacket>> Connection::read_server() {
    return read_packet<packet::ServerPacket>();
}

NetResult<std::optional<packet::ClientPacket>> Connection::read_client() {
    return read_packet<packet::ClientPacket>();
}

// False means that the stream fell idle; what has come so far stays queued, and the next call
// continues from it. A read may also bring more than `count` bytes, and the surplus begins the
// next record.
NetResult<bool> Connection::gather(std::size_t count) {
    while (incoming_.size() < count) {
        const auto read = stream_->read(incoming_.prepare(kReadStep));
        if (!read && read.error().is_idle()) return false;
        if (!read) return base::fail(read.error());
        if (*read == 0) return base::fail(unexpected_eof());
        incoming_.commit(*read);
    }
    return true;
}

// The length stays queued until the record is opened, so a call after an idle stop reads it again
// and resumes. A length of 34 waits for 38 bytes in all.
NetResult<bool> Connection::gather_record() {
    if (!TRY(gather(kLengthSize))) return false;
    const std::size_t length = announced_length(incoming_);
    if (length <= kMaxRecord) return gather(kLengthSize + length);
    incoming_.drop(kLengthSize);
    return base::fail(TooLong{length});
}

// Dropped bytes stay where they lie until the next `prepare` of the queue, so the plaintext, opened in place,
// outlives the drop for as long as `read_packet` needs it.
NetResult<base::ByteView> Connection::open_record() {
    const auto record = incoming_.bytes().subspan(kLengthSize, announced_length(incoming_));
    const auto plaintext = session_.open_in_place(record);
    incoming_.drop(kLengthSize + record.size());
    if (plaintext) {
        ++opened_;
        return *plaintext;
    }
    // A record too short to hold a counter is reported with the largest 64-bit value instead.
    const auto counter = record.size() < crypto::kCounterSize ? std::numeric_limits<std::uint64_t>::max()
                                                              : base::load<std::uint64_t>(record.data());
    return base::fail(IoError{IoError::Kind::Other,
                              fmt::format("{} on record {}, {} bytes, after {} good ones",
                                          plaintext.error().debug(), counter, record.size(), opened_)});
}

}  // namespace net::frame
