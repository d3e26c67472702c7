/*
 * Runs the client's own join code against a Playground and compares what both ends saw. A test
 * sets the server's behaviour through the options, join turns the launch arguments into a link,
 * and packets sent on that link end up in a Visit, which wait_for hands back once a chosen flag is
 * set. Messages in the other direction are read with messages_until or next. The same expectations
 * are run with UDP on and off.
 */
#include "local/playground.h"

#include "client/link/connect.h"
#include "client/web/join.h"
#include "support/link_messages.h"

namespace local {
namespace {

using namespace client::connection;
using support::messages_until;
using support::names_of;
namespace to_server = net::packet::to_server;

constexpr std::uint8_t kRunning = 8, kFreefall = 5;

// The client's own road from its launch switches to a link.
base::Result<std::unique_ptr<Link>> join(const Playground& playground, std::uint32_t user_id = 1) {
    // The calls to value here and on the identity take success for granted; a failure to find a
    // server or to connect comes back as the error of join.
    const auto wanted = client::join::Wanted::from_arguments(playground.join_arguments(user_id)).value();
    client::join::Site site(wanted.ticket, wanted.base);
    const auto server = TRY(client::join::find_server(site, wanted));
    return connect_with({fmt::format("{}:{}", server.machine_address, server.port),
                         parse_identity(server.identity).value(), server.user_name, server.client_ticket});
}

template <class Message>
Message next(Link& link) {
    // Message{} is built just to learn the name to wait for. Messages that came earlier are
    // dropped with the vector, so a test that needs those as well has to call messages_until
    // itself.
    auto messages = messages_until(link, name_of(Message{}));
    const auto found = std::ranges::find(messages, name_of(Message{}), name_of);
    // If the wanted message never came, the index equals the size and at throws.
    return std::get<Message>(std::move(messages.at(found - messages.begin())));
}

TEST(Playground, RecordsAVisitOverEachTransport) {
    // The last case loses packets on purpose, yet must give the same counts as the others.
    for (const Options& options :
         {Options{}, Options{.core_script_year = 2020, .udp = false}, Options{.loss = 0.05}}) {
        Playground playground(options);
        const auto link = join(playground, 7).value();
        const auto messages = messages_until(*link, "world");
        ASSERT_THAT(names_of(messages),
                    testing::IsSupersetOf({"lighting", "terrain", "client content", "world"}));
        // Connected has to be the very first message; std::get throws on another one.
        const auto& connected = std::get<message::Connected>(messages[0]);
        EXPECT_EQ(std::pair(connected.user_id, connected.core_script_year),
                  std::pair(7u, options.core_script_year));

        // Counts as a movement, but the long way from here to the next position must not count as
        // walked.
        link->send(to_server::Movement{.position = {90, 90, 90}});
        link->send(to_server::Movement{.position = {0, 3, 0}, .humanoid_state = kRunning});
        // From {0, 3, 0} to {3, 5, 4} is 5 on the ground, the root of 9 + 16; the rise of 2 is
        // left out. The next movement goes straight up and adds nothing. Both are in free fall
        // with upward speed, yet together they make one jump.
        link->send(
            to_server::Movement{.position = {3, 5, 4}, .velocity = {0, 45, 0}, .humanoid_state = kFreefall});
        link->send(
            to_server::Movement{.position = {3, 7, 4}, .velocity = {0, 40, 0}, .humanoid_state = kFreefall});
        link->send(to_server::Chat{"hello"});
        link->send(to_server::Leave{});
        // Waiting for left makes sure that the record is complete before it is read.
        const Visit visit = playground.server().wait_for(7, &Visit::left).value();
        EXPECT_EQ(visit.transport, options.udp ? Transport::Udp : Transport::Tcp);
        EXPECT_EQ(std::tuple(visit.join.name, visit.movements, visit.walked, visit.jumps, visit.playing),
                  std::tuple("Player7", 4u, 5.0f, 1u, false));
        EXPECT_THAT(visit.chat, testing::ElementsAre("hello"));
    }
}

TEST(Playground, RefusesInEachOfItsWays) {
    // The temporary Playground lives until the end of the full expression, so it is still there
    // while join talks to it.
    EXPECT_EQ(join(Playground({.launcher_status = 6})).error(), "every server is full");
    EXPECT_THAT(join(Playground({.wrong_identity = true})).error(),
                testing::EndsWith("tcp: the server identity did not verify"));
    const Playground closed({.rejection = "closed today"});
    // Here join succeeds: the refusal arrives as a message over the finished link, not as an
    // error.
    EXPECT_EQ(next<message::Rejected>(*join(closed).value()).reason, "closed today");
}

TEST(Playground, KicksAndDropsOverEachTransport) {
    for (const bool udp : {true, false}) {
        Playground playground({.udp = udp});
        const auto kicked = join(playground, 1).value(), dropped = join(playground, 2).value();
        // Both visits must be playing first, or kick and drop might come before there is a player
        // to act on.
        ASSERT_TRUE(playground.server().wait_for(1, &Visit::playing) &&
                    playground.server().wait_for(2, &Visit::playing));
        playground.server().kick(1, "too loud", 5);
        playground.server().drop(2);
        EXPECT_EQ(next<message::Kicked>(*kicked), (message::Kicked{"too loud", 5}));
        // A dropped link gets no message with a reason of the server's, so the text comes from how
        // each transport notices the end.
        EXPECT_THAT(next<message::Dropped>(*dropped).reason,
                    testing::StartsWith(udp ? "unknown packet" : "unexpected end"));
    }
}

}  // namespace
}  // namespace local
