/*
 * Measures how much of the bare speed is left once data goes through the record layer or the UDP
 * link. Both figures move the same amount of payload twice in one process, once with plain library
 * or socket calls and once through the `net` classes. The bare time is the numerator, so the
 * result is a share of the bare speed and a higher one is better. Connections, sockets and buffers
 * are set up before the clock starts.
 */
#include <array>
#include <thread>

#include <sodium.h>

#include "base/fatal.h"
#include "net/frame.h"
#include "net/udp_listener.h"
#include "support/figure.h"
#include "support/memory_stream.h"

namespace {

using namespace net;

// Port 0 lets the system pick a free port, so the address to connect to has to be read back from
// the bound socket or listener.
constexpr const char* kAnyPort = "127.0.0.1:0";
constexpr std::size_t kRecordSize = 64 << 10;
// One round is 64 records of 65,536 bytes, or 4 MiB, on both sides of the ratio.
constexpr int kRecords = 64;
constexpr std::size_t kTransferSize = 8 << 20;

// The transfers are written inside the argument, so this has to stay a function that evaluates it.
// A macro that is compiled out, like `assert`, would take the measured work with it.
void require(bool condition) {
    if (!condition) base::fatal("the transfer failed");
}

const bench::Figure kRecordSpeed(
    "net: 64 KiB records, share of bare sealing and opening", bench::at_least(0.6), [] {
        // `sodium_init` gives 0 the first time, 1 if it has run already and -1 on failure, so both
        // of the first two pass.
        require(sodium_init() >= 0);
        // The buffers belong to the closure, so allocating them is not timed. The 16 extra bytes
        // hold the authentication tag: 65,536 bytes of plain text become 65,552.
        const auto bare = [plain = base::Bytes(kRecordSize),
                           sealed = base::Bytes(kRecordSize + 16)]() mutable {
            // One array serves as the 8 bytes of additional data, the nonce and the key. The key
            // is the longest of them and sets the size of 32.
            const std::array<std::uint8_t, 32> zeros{};
            for (int record = 0; record < kRecords; ++record) {
                crypto_aead_chacha20poly1305_ietf_encrypt(sealed.data(), nullptr, plain.data(), plain.size(),
                                                          zeros.data(), 8, nullptr, zeros.data(),
                                                          zeros.data());
                // Opens into the buffer that was sealed, which leaves the same bytes there for the
                // next record. Any result but 0 means that the tag did not match.
                require(crypto_aead_chacha20poly1305_ietf_decrypt(plain.data(), nullptr, nullptr,
                                                                  sealed.data(), sealed.size(), zeros.data(),
                                                                  8, zeros.data(), zeros.data()) == 0);
            }
        };

        // One connection plays both ends: the queue is its output and its input, so `read_server`
        // takes out what `send_server` has just put in.
        ByteQueue loop;
        frame::Connection connection(std::make_unique<support::MemoryStream>(loop, loop),
                                     crypto::Session({}, {}));
        const packet::ServerPacket packet = packet::to_client::ClientContent{base::Bytes(kRecordSize)};
        return bench::ratio(bare, [&] {
            for (int record = 0; record < kRecords; ++record) {
                // `&&` sends before it reads, so the queue holds one record at a time however many
                // are sent.
                require(connection.send_server(packet) && connection.read_server().value());
            }
        });
    });

// One thread takes turns at both sockets, so no datagram is lost and nobody has to be woken.
double bare_datagram_seconds() {
    const Socket receiver = Socket::bind(Socket::Type::Datagram, Address::first(kAnyPort).value()).value();
    const Socket sender = Socket::connect(Socket::Type::Datagram, receiver.local_address().value()).value();
    std::array<std::uint8_t, 519> datagram{};
    return bench::seconds([&] {
        // Progress counts `kMaxPayload` bytes for a datagram and not its full size, so this sends
        // as many datagrams as 8 MiB of payload takes. What a datagram holds beyond that is
        // overhead.
        for (std::size_t sent = 0; sent < kTransferSize; sent += reliable::kMaxPayload) {
            require(sender.send(datagram) && receiver.receive(datagram));
        }
    });
}

const bench::Figure kLinkSpeed("net: 8 MiB over the UDP link, share of the rate of bare datagrams",
                               bench::at_least(0.25), [] {
                                   auto listener = udp::UdpListener::bind(kAnyPort).value();
                                   const auto link =
                                       udp::UdpLink::connect(listener.local_addr()->text()).value();
                                   // The client has to speak first. All of this runs on one
                                   // thread, so an `accept` before the flush would have no
                                   // datagram to go by.
                                   std::array<std::uint8_t, 1> hello{};
                                   require(link->write(hello) && link->flush());
                                   const auto peer = listener.accept().value();
                                   // Takes the greeting out of the stream, so that the timed
                                   // transfer starts at its own first byte.
                                   require(peer->read_exact(hello).has_value());

                                   const base::Bytes sent(kTransferSize);
                                   base::Bytes received(kTransferSize);
                                   return bench::trial_ratio(bare_datagram_seconds, [&] {
                                       return bench::seconds([&] {
                                           // Writing needs a thread of its own, as the other end
                                           // has to read meanwhile. The `jthread` joins at the end
                                           // of the timed lambda, so the time includes `settle`,
                                           // which gets at most a minute.
                                           const std::jthread server([&] {
                                               require(peer->write(sent) &&
                                                       peer->settle(std::chrono::minutes(1)));
                                           });
                                           require(link->read_exact(received).has_value());
                                       });
                                   });
                               });

}  // namespace
