/*
 * Runs the client's Link against a server end that the test plays itself, over real local sockets,
 * and checks what becomes of packets on their way to the frame. Most tests run twice, by UDP and
 * by TCP. Their path is the same: join opens the link and reads its first packet, say sends server
 * packets, messages_until collects what the link hands out, and heard reads what the client sent.
 * The rest cover order, filtering of bad values, downloads that hold messages back, prompt closing
 * and the reasons given when a link fails.
 */
#include <latch>

#include "client/link/connect.h"
#include "local/http_server.h"
#include "net/tcp.h"
#include "net/udp_listener.h"
#include "support/folders.h"
#include "support/link_messages.h"
#include "support/memory_stream.h"

namespace client::connection {
namespace {

using namespace std::chrono_literals;
using net::frame::Connection;
using support::messages_until;
using support::names_of;
using testing::ElementsAre;
namespace to_client = net::packet::to_client;
namespace to_server = net::packet::to_server;

constexpr const char* kAnyPort = "127.0.0.1:0";
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

enum class Transport { Udp, Tcp };

// A server, played by the test, that listens on one transport only: to reach it by TCP is to fall back.
class Linked : public testing::TestWithParam<Transport> {
protected:
    // The server has to accept on its own thread because the handshake needs both ends at once.
    // That thread is joined when this function returns, after connect_with has finished, so
    // server_ is set by the time the caller goes on.
    base::Result<std::unique_ptr<Link>> connect(const net::crypto::PublicKey& key) {
        const bool by_udp = GetParam() == Transport::Udp;
        const std::jthread server([&] {
            std::unique_ptr<net::Stream> stream = by_udp ? udp_.try_accept(1min) : nullptr;
            if (!by_udp) stream = tcp_.try_accept(1min);
            server_ = Connection::accept(std::move(stream), identity_).value();
        });
        const std::string address = (by_udp ? udp_.local_addr() : tcp_.local_addr())->text();
        return connect_with({address, key, "Ada", "ticket", resolver_});
    }

    // Takes the Join packet off the stream as well, so the first heard() in a test returns what
    // the test itself sent.
    void join() {
        link_ = connect(identity_.public_key()).value();
        EXPECT_TRUE(heard() == net::packet::ClientPacket(to_server::Join{.name = "Ada", .ticket = "ticket"}));
    }

    // Blocks until the client sends something; an error and an orderly end both fail at one of the
    // two value() calls.
    net::packet::ClientPacket heard() { return server_->read_client().value().value(); }

    // Settling the stream lets a test drop server_ straight afterwards without losing the packets
    // just sent.
    void say(std::initializer_list<net::packet::ServerPacket> packets) {
        for (const auto& packet : packets) ASSERT_TRUE(server_->send_server(packet));
        ASSERT_TRUE(server_->stream().settle(1min));
    }

    // The folder's name keeps these addresses apart from other tests' in the shared HTTP cache.
    void download_from(const local::HttpServer& site) {
        resolver_ = render::content::Resolver()
                        .with_cache(folder_.path())
                        .with_delivery_base(site.base() + folder_.path().string());
    }

    const support::TempFolder folder_;
    const net::crypto::Identity identity_ = net::crypto::Identity::generate();
    net::udp::UdpListener udp_ = net::udp::UdpListener::bind(kAnyPort).value();
    net::tcp::TcpListener tcp_ = net::tcp::TcpListener::bind(kAnyPort).value();
    std::optional<render::content::Resolver> resolver_;
    std::optional<Connection> server_;
    // Declared last and so destroyed first, while the server end, the resolver and the cache
    // folder still exist.
    std::unique_ptr<Link> link_;
};

INSTANTIATE_TEST_SUITE_P(Over, Linked, testing::Values(Transport::Udp, Transport::Tcp),
                         [](const auto& info) { return info.param == Transport::Udp ? "Udp" : "Tcp"; });

TEST_P(Linked, EveryKindArrivesInOrderAndARejectionIsTheLast) {
    using namespace to_client;
    join();
    // 22 packets become 18 messages: the five Tag packets give none, and World gives two, the
    // ground ahead of the dressed world.
    say({Connected{}, Tag88{},         World{},      ClientContent{},        Lighting{},
         Bodies{},    Tag89{},         Players{},    Chat{0, "Bo", "hello"}, Animation{},
         Terrain{},   Tag8B{},         BrickMoved{}, PlayerJoined{},         PlayerLeft{},
         Tag8D{},     Kicked{},        Voice{},      VoiceState{},           Tag8E{},
         Teleport{},  Rejected{"full"}});
    // The stream ends here, yet no "dropped" may follow the rejection.
    server_.reset();
    const auto messages = messages_until(*link_, "rejected");
    ASSERT_THAT(names_of(messages),
                ElementsAre("connected", "ground", "world", "client content", "lighting", "bodies", "players",
                            "chat", "animation", "terrain", "brick moved", "player joined", "player left",
                            "kicked", "voice", "voice state", "teleport", "rejected"));
    EXPECT_EQ(std::get<message::Bodies>(messages[5]).scene->lighting.ambient,
              render::Rgba::from_bytes({128, 128, 128}));
    EXPECT_EQ(std::get<Chat>(messages[7]).text, "hello");
    // Sending on a link that has ended is allowed and adds no message.
    link_->send(to_server::Leave{});
    EXPECT_TRUE(link_->take_messages().empty());
}

TEST_P(Linked, UnsoundNumbersNeverReachTheFrame) {
    using namespace to_client;
    join();
    // What happens depends on the packet. A bad spawn is replaced by (0, 3, 0); the brick move,
    // teleport, lighting and animation are left out whole; a player list loses just the entry with
    // the bad health; and a voice frame of 5000 bytes is cut to 160. A bad unused_float does no
    // harm, so player 2 stays.
    say({Connected{.spawn = {1, kNan, 1}}, BrickMoved{1, {.rotation = {kNan}}},
         Teleport{.yaw_degrees = INFINITY}, Lighting{.clock_time = kNan}, Animation{.speed = kNan},
         Players{0, {{.user_id = 1, .health = kNan}, {.user_id = 2, .unused_float = kNan}}},
         Voice{.frame = base::Bytes(5000)}});
    const auto messages = messages_until(*link_, "voice");
    ASSERT_THAT(names_of(messages), ElementsAre("connected", "players", "voice"));
    EXPECT_THAT(std::get<Connected>(messages[0]).spawn, ElementsAre(0, 3, 0));
    EXPECT_THAT(std::get<Players>(messages[1]).players,
                ElementsAre(testing::Field(&net::packet::PlayerEntry::user_id, 2)));
    EXPECT_EQ(std::get<Voice>(messages[2]).frame.size(), 160u);
}

TEST_P(Linked, AnUnreadablePacketDropsTheLinkAfterWhatCameBefore) {
    join();
    say({to_client::Chat{}});
    // Goes around send_server to put a record on the wire whose tag the client does not know.
    ASSERT_TRUE(server_->send_record(base::Bytes{0x80}));
    const auto messages = messages_until(*link_, "dropped");
    ASSERT_THAT(names_of(messages), ElementsAre("chat", "dropped"));
    EXPECT_THAT(std::get<message::Dropped>(messages[1]).reason, testing::StartsWith("unknown packet tag "));
}

TEST_P(Linked, ClosingDeliversWhatWasQueued) {
    join();
    // Closing runs on its own thread while this one reads, so that the link can hand over its
    // queue as it closes. After join, link_ is touched by that thread alone.
    const std::jthread player([&] {
        for (std::uint32_t frame = 0; frame < 50; ++frame)
            link_->send(to_server::Voice{frame, base::Bytes(160)});
        link_->send(to_server::Leave{});
        link_.reset();
    });
    for (std::uint32_t frame = 0; frame < 50; ++frame)
        EXPECT_EQ(std::get<to_server::Voice>(heard()).frame_number, frame);
    EXPECT_TRUE(std::holds_alternative<to_server::Leave>(heard()));
}

TEST_P(Linked, ClosingDoesNotWaitForAServerThatStoppedReading) {
    join();
    // Queues 3 * 4 MiB = 12 MiB for a server that reads none of it, so that closing finds data
    // still waiting.
    for (int count = 0; count < 3; ++count) link_->send(to_server::Voice{0, base::Bytes(4 << 20)});
    const auto start = net::Clock::now();
    link_.reset();
    // Half of the time after which a silent peer counts as gone, so closing cannot simply have
    // waited that long.
    EXPECT_LT(net::Clock::now() - start, net::Patience().gone / 2);
}

TEST_P(Linked, ADownloadHoldsLaterMessagesBackButNotTheConnection) {
    // Holds back the site's answers until the test releases them. It is declared before the site
    // so that it outlives the handlers waiting on it.
    std::latch answer(1);
    const local::HttpServer site([&](const local::HttpRequest& request) -> local::HttpResponse {
        answer.wait();
        return {.body = request.query("id") == "1" ? "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n" : ""};
    });
    download_from(site);
    join();
    // Mesh 1 is a readable triangle; mesh 2 and the shared texture 3 come back empty. Part 1 is
    // thus drawn with its mesh, and part 2 is left without one.
    const to_client::World world{.parts = {{1, {}}, {2, {}}},
                                 .dressings = {{1, {.mesh = "dozividuru://1", .texture = "dozividuru://3"}},
                                               {2, {.mesh = "dozividuru://2", .texture = "dozividuru://3"}}}};
    say({world, to_client::Bodies{}, to_client::Bodies{0, {{1, {}}}}, to_client::Chat{}, to_client::Tag8D{}});
    // The ground needs no download, so it arrives while the answers are still held back.
    EXPECT_THAT(names_of(messages_until(*link_, "ground")), ElementsAre("ground"));
    // One packet is read between two sends, so after these every one above has been.
    for (int round = 0; round < 6; ++round) {
        // The chat getting through shows that the connection still sends and reads while the world
        // waits for its assets.
        link_->send(to_server::Chat{"still here"});
        EXPECT_EQ(std::get<to_server::Chat>(heard()).text, "still here");
    }

    answer.count_down();
    const auto messages = messages_until(*link_, "chat");
    // Texture 3 is worn twice but refused once. Of the two Bodies packets that waited, the later
    // one remains, which is why a single message with one solid comes out.
    ASSERT_THAT(names_of(messages), ElementsAre("asset refused", "asset refused", "world", "bodies", "chat"));
    EXPECT_EQ(std::get<message::AssetRefused>(messages[0]).reference, "dozividuru://2");
    EXPECT_THAT(std::get<message::AssetRefused>(messages[1]).reason,
                testing::EndsWith("id=3 came back empty"));
    EXPECT_EQ(std::get<message::World>(messages[2]).drawn->scene.meshes.size(), 1u);
    EXPECT_EQ(std::get<message::Bodies>(messages[3]).scene->solids.size(), 1u);
}

TEST_P(Linked, ClosingCancelsADownload) {
    std::latch asked(1), answer(1);
    const local::HttpServer site([&](const local::HttpRequest&) {
        asked.count_down();
        answer.wait();
        return local::HttpResponse{};
    });
    download_from(site);
    join();
    say({to_client::World{.dressings = {{1, {.mesh = "dozividuru://1"}}}}});
    // Closing has to begin with the request under way, or there would be nothing to cancel.
    asked.wait();
    const auto start = net::Clock::now();
    link_.reset();
    EXPECT_LT(net::Clock::now() - start, 15s) << "a download times out after 20 seconds";
    // Lets the handler return, which it must before the site can be torn down.
    answer.count_down();
}

TEST_P(Linked, AWrongIdentityNamesBothAttempts) {
    // The transport that the server listens on gets as far as the identity check; the other fails
    // in its own way, so its text is left open. The order is udp, then tcp, whichever of them was
    // reachable.
    EXPECT_THAT(connect(net::crypto::Identity::generate().public_key()).error(),
                testing::MatchesRegex(GetParam() == Transport::Udp
                                          ? "udp: the server identity did not verify; tcp: .+"
                                          : "udp: .+; tcp: the server identity did not verify"));
}

TEST(Connect, AnEmptyNoUdpSettingLeavesUdpOut) {
    // Being set is what counts, not the value. With UDP left out there is one attempt, and its
    // error comes without the "udp:" and "tcp:" labels seen above.
    setenv("TARNEL_NO_UDP", "", 1);
    const auto link = connect_with({.address = "127.0.0.1:1"});
    // Cleared before the check, so that the setting does not reach other tests in this process.
    unsetenv("TARNEL_NO_UDP");
    EXPECT_THAT(link.error(), testing::StartsWith("Connection refused"));
}

TEST(Connect, AnIdentityIsExactlySixtyFourDigitsAmongAnythingElse) {
    const std::string zeros(60, '0');
    // Four digits in mixed case between other characters, plus 60 zeros, make 64. The endings
    // below give 60, 63, 65 and 66 digits, which must not be padded or cut.
    EXPECT_EQ(parse_identity("aB-0f :\n" + zeros), (net::crypto::PublicKey{0xAB, 0x0F}));
    for (const char* rest : {"", "123", "12345", "123456"})
        EXPECT_FALSE(parse_identity(zeros + rest)) << rest;
}

// Why a link says it was dropped when its stream cannot be written and reads as told.
std::string reason_after(net::IoResult<std::size_t> (*on_read)()) {
    struct Broken : support::MemoryStream {
        using MemoryStream::MemoryStream;
        net::IoResult<std::size_t> read(std::span<std::uint8_t>) override { return on_read(); }
        net::IoResult<void> flush() override { return base::fail(net::unexpected_eof()); }
        net::IoResult<std::size_t> (*on_read)() = nullptr;
    };
    net::ByteQueue bytes;
    auto stream = std::make_unique<Broken>(bytes, bytes);
    stream->on_read = on_read;
    Link link(Connection(std::move(stream), {{}, {}}), std::nullopt);
    link.send(to_server::Leave{});
    return std::get<message::Dropped>(messages_until(link, "dropped").at(0)).reason;
}

TEST(Link, SaysWhyItEnded) {
    using Read = net::IoResult<std::size_t>;
    EXPECT_EQ(reason_after([] -> Read { return 0; }), "unexpected end of file");
    // With nothing to read and the write failing, the link names its own closing, not the error
    // that flush returned. The case below shows that an exception on the way becomes a reason too,
    // instead of ending the program.
    EXPECT_EQ(reason_after([] -> Read { return base::fail(net::would_block()); }), "the link closed");
    EXPECT_EQ(reason_after([] -> Read { throw std::bad_alloc(); }), "std::bad_alloc");
}

}  // namespace
}  // namespace client::connection
