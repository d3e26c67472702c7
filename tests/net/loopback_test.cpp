/*
 * Runs the network code over real sockets on the local machine. The Loopback tests make the same
 * calls over UDP and TCP through a common stream type, and the rest cover what is special to one
 * transport, to the UDP listener or to addresses. Some tests need a second thread for the far end,
 * because the key exchange and reads wait for an answer. Short patience values make the timeouts
 * quick, while waits of a minute are upper bounds.
 */
#include <csignal>
#include <future>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/frame.h"
#include "net/samples.h"
#include "net/tcp.h"
#include "net/udp_listener.h"

namespace net {
namespace {

using namespace std::chrono_literals;
using frame::Connection;
using samples::hex;
using Kind = IoError::Kind;

// Port 0 lets the system choose a free port, so tests ask the listener for its real address.
constexpr const char* kAnyPort = "127.0.0.1:0";

enum class Transport { Udp, Tcp };

// A listener of each kind, and the same calls for both.
class Loopback : public testing::TestWithParam<Transport> {
protected:
    // The listeners are bound as members, so a client can connect before accept is called.
    std::unique_ptr<Stream> connect(Patience patience = {}) {
        if (GetParam() == Transport::Udp)
            return udp::UdpLink::connect(udp_.local_addr()->text(), patience).value();
        return tcp::TcpStream::connect(tcp_.local_addr()->text(), patience).value();
    }

    std::unique_ptr<Stream> accept() {
        if (GetParam() == Transport::Udp) return udp_.accept().value();
        return tcp_.try_accept(1min);
    }

    const crypto::Identity identity = crypto::Identity::generate();

private:
    udp::UdpListener udp_ = udp::UdpListener::bind(kAnyPort).value();
    tcp::TcpListener tcp_ = tcp::TcpListener::bind(kAnyPort).value();
};

INSTANTIATE_TEST_SUITE_P(Over, Loopback, testing::Values(Transport::Udp, Transport::Tcp),
                         [](const auto& info) { return info.param == Transport::Udp ? "Udp" : "Tcp"; });

TEST_P(Loopback, ExchangesEveryPacketKind) {
    auto from_server = samples::server_packets();
    // A body of 3 MiB does not fit in a single datagram, so over UDP it must be split and put
    // together again.
    from_server.push_back(
        {packet::to_client::ClientContent{samples::counting_bytes(3 << 20)}, "a large one"});
    // Needs its own thread: each end waits for the other during the key exchange.
    const std::jthread server([&] {
        Connection connection = Connection::accept(accept(), identity).value();
        for (const auto& [packet, name] : samples::client_packets()) {
            EXPECT_TRUE(connection.read_client().value() == packet) << name;
        }
        for (const auto& [packet, name] : from_server) EXPECT_TRUE(connection.send_server(packet)) << name;
        // Waits until what was sent is settled, because the connection goes away when this
        // function ends.
        EXPECT_TRUE(connection.stream().settle(1min));
    });

    Connection connection = Connection::connect(connect(), identity.public_key()).value();
    for (const auto& [packet, name] : samples::client_packets())
        EXPECT_TRUE(connection.send_client(packet)) << name;
    for (const auto& [packet, name] : from_server)
        EXPECT_TRUE(connection.read_server().value() == packet) << name;
}

TEST_P(Loopback, RefusesAServerWithAnotherIdentity) {
    const auto server = std::async([&] { return Connection::accept(accept(), identity); });
    // The client expects a fresh identity that the server does not hold, so the signature in the
    // reply cannot match.
    const auto connection = Connection::connect(connect(), crypto::Identity::generate().public_key());
    EXPECT_EQ(connection.error().text(), "the server identity did not verify");
}

TEST_P(Loopback, ASilentServerTimesTheKeyExchangeOut) {
    // Nothing accepts this client. Connecting works all the same, and the wait for the reply runs
    // into the 20 ms limit.
    const auto connection = Connection::connect(connect({.quiet = 20ms}), identity.public_key());
    EXPECT_EQ(connection.error().text(), "the other end went quiet");
}

TEST_P(Loopback, AHurriedReadEndsByItselfOrWhenWoken) {
    const auto client = connect();
    ASSERT_TRUE(client->write(hex("01")) && client->flush());
    const auto server = accept();
    std::array<std::uint8_t, 10> buffer;
    // A read returns what is there, here one byte, and does not wait to fill the buffer.
    EXPECT_EQ(server->read(buffer).value(), 1);
    EXPECT_TRUE(client->settle(1min));

    for (Stream* stream : {client.get(), server.get()}) {
        // Without a time, a read that finds nothing ends at once.
        stream->hurry();
        EXPECT_EQ(stream->read(buffer).error().kind, Kind::WouldBlock);
        stream->hurry(1h);
        // The waker may run before the read begins. The wake must then still count for that read,
        // or it would wait the full hour.
        const std::jthread other(stream->waker());
        EXPECT_EQ(stream->read(buffer).error().kind, Kind::WouldBlock);
    }
}

TEST_P(Loopback, AReadSurvivesSignals) {
    const auto client = connect();
    ASSERT_TRUE(client->write(hex("01")) && client->flush());
    // By default this signal ends the process, so an empty handler takes its place and the old one
    // is put back at the end.
    const auto before = std::signal(SIGUSR1, [](int) {});
    // The capture calls pthread_self on the thread that reads, not on the new one, so the signals
    // hit the blocked read.
    std::jthread server([&, reader = pthread_self()] {
        const auto stream = accept();
        for (int round = 0; round < 20; ++round) {
            pthread_kill(reader, SIGUSR1);
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(stream->write(hex("02")) && stream->settle(1min));
    });
    std::array<std::uint8_t, 10> buffer;
    EXPECT_EQ(client->read(buffer).value(), 1);
    server.join();
    std::signal(SIGUSR1, before);
}

TEST(Tcp, AClosedStreamIsAnErrorAndNoSignal) {
    auto listener = tcp::TcpListener::bind(kAnyPort).value();
    Connection connection(tcp::TcpStream::connect(listener.local_addr()->text()).value(),
                          crypto::Session({}, {}));
    // The record claims 255 bytes but two follow. The accepted stream is a temporary that closes
    // when the statement ends, so the client meets the end of the stream inside a record.
    ASSERT_TRUE(listener.try_accept(1min)->write(hex("ff000000 0102")));
    EXPECT_EQ(std::get<IoError>(connection.read_server().error().cause).kind, Kind::UnexpectedEof);
    while (connection.send_record({})) continue;
    // The first sends after the close may still succeed, and the loop above goes on until one
    // fails. The next must report a broken pipe as an error; a SIGPIPE would end the process.
    EXPECT_EQ(std::get<IoError>(connection.send_record({}).error().cause).kind, Kind::BrokenPipe);
}

TEST(Tcp, AWriteThatMakesNoProgressFails) {
    // This listener never accepts or reads, so the system's buffers fill up and a write stalls
    // until the 50 ms are over.
    const auto listener = tcp::TcpListener::bind(kAnyPort).value();
    const auto stream = tcp::TcpStream::connect(listener.local_addr()->text(), {.gone = 50ms}).value();
    const base::Bytes block(1 << 20);
    IoResult<void> written;
    while (written) written = stream->write(block);
    // An idle error would mean that trying again may help; this one is final.
    EXPECT_FALSE(written.error().is_idle());
}

// A link whose server is a bare socket.
class UdpLink : public testing::Test {
protected:
    // Reads must return at once, since the test plays the server on the same thread.
    UdpLink() { link->hurry(); }

    // Takes a waiting datagram, if there is one, to learn the client's address, which is kept for
    // later answers. The link must therefore have sent something before the first call.
    void answer(base::ByteView datagram) {
        if (server.wait(Socket::Ready::ToRead, 0s)) std::ignore = server.receive(buffer, &client);
        ASSERT_TRUE(server.send(datagram, &client));
    }

    const Socket server = Socket::bind(Socket::Type::Datagram, Address::first(kAnyPort).value()).value();
    const std::unique_ptr<udp::UdpLink> link =
        udp::UdpLink::connect(server.local_address()->text(), {.gone = 50ms}).value();
    Address client;
    std::array<std::uint8_t, 1000> buffer;
};

TEST_F(UdpLink, FailsForGoodOnlyWhenItsDataGoesUnanswered) {
    ASSERT_TRUE(link->write(hex("01")) && link->flush());
    answer(reliable::ack_datagram(0));
    // With its one datagram acknowledged the link is owed nothing, so silence is merely idle.
    for (int pass = 0; pass < 10; ++pass) EXPECT_TRUE(link->read(buffer).error().is_idle());

    ASSERT_TRUE(link->write(hex("02")));
    while (link->read(buffer).error().is_idle()) continue;
    // This acknowledgement comes too late: the link has already failed and keeps its error.
    answer(reliable::ack_datagram(1));
    const IoError error = link->read(buffer).error();
    EXPECT_FALSE(error.is_idle());
    EXPECT_EQ(error.text, "the other end went quiet");
}

TEST_F(UdpLink, TakesTheLongestPayloadThatFitsItsBuffer) {
    ASSERT_TRUE(link->write(hex("01")) && link->flush());
    // A data datagram has 7 bytes before its payload, so 569 makes 576 bytes and 570 one more.
    // Both carry number 0, and the read shows that the longer one was dropped rather than cut. The
    // reader's own 1000 bytes are not the limit.
    answer(reliable::data_datagram(0, base::Bytes(570)));
    answer(reliable::data_datagram(0, base::Bytes(569)));
    EXPECT_EQ(link->read(buffer).value(), 569);
}

// Sends one datagram from a new socket, since a peer exists for the listener once it has been
// heard from.
Socket client_of(const udp::UdpListener& listener) {
    Socket socket = Socket::connect(Socket::Type::Datagram, listener.local_addr().value()).value();
    EXPECT_TRUE(socket.send(reliable::data_datagram(0, hex("01"))));
    return socket;
}

TEST(UdpListener, ForgetsASilentPeerThoughTheSocketIsNeverIdle) {
    // The long quiet time keeps it out of play, so the 100 ms limit is what ends the peer.
    auto listener = udp::UdpListener::bind(kAnyPort, {.quiet = 1min, .gone = 100ms}).value();
    EXPECT_EQ(listener.try_accept(), nullptr);
    const Socket silent = client_of(listener);
    const auto peer = listener.accept().value();
    EXPECT_EQ(peer->address().text(), silent.local_address()->text());

    // Keeps datagrams coming to the shared socket from another address, so the silent peer must be
    // timed by itself. The thread is told to stop and joined when it goes out of scope.
    const std::jthread chatter([socket = client_of(listener)](std::stop_token stop) {
        while (!stop.stop_requested() && socket.send(reliable::ack_datagram(0)))
            std::this_thread::sleep_for(1ms);
    });
    std::array<std::uint8_t, 10> buffer;
    EXPECT_EQ(peer->read(buffer).value(), 1);
    // Zero is the end of the stream, not an error.
    EXPECT_EQ(peer->read(buffer).value(), 0);
}

TEST(UdpListener, ADroppedPeerComesBackAsANewOne) {
    auto listener = udp::UdpListener::bind(kAnyPort).value();
    const Socket client = client_of(listener);
    // Destroys the accepted peer at once, while the client's socket stays open.
    listener.accept().value().reset();

    std::unique_ptr<udp::UdpPeer> peer;
    while (!(peer = listener.try_accept(10ms)))
        ASSERT_TRUE(client.send(reliable::data_datagram(0, hex("0102"))));
    std::array<std::uint8_t, 10> buffer;
    EXPECT_EQ(peer->read(buffer).value(), 2);
}

TEST(Address, ReadsAHostAndAPort) {
    EXPECT_EQ(Address::first("[::1]:53640")->text(), "[::1]:53640");
    // Without brackets the last colon divides host from port.
    EXPECT_EQ(Address::first("::1:53640")->text(), "[::1]:53640");
    // No port, an empty port and one above 65535.
    for (const std::string_view bad : {"127.0.0.1", "127.0.0.1:", "127.0.0.1:65536"}) {
        EXPECT_EQ(Address::first(bad).error().kind, Kind::InvalidInput) << bad;
    }
}

}  // namespace
}  // namespace net
