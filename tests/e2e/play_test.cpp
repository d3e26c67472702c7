// The built client joins the local game through its site.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "e2e/desk.h"
#include "local/playground.h"

namespace e2e {
namespace {

using local::Transport;
using local::Visit;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct Joined : Desk {
    explicit Joined(local::Playground& game, Words variables = {})
        : Desk(game.join_arguments(), std::move(variables)), server(game.server()) {}

    // Until the server knows the player this is an empty Visit, whose movement is unset. Code that
    // dereferences movement therefore needs spawns to have succeeded first.
    Visit visit() const { return server.visit_of(1).value_or(Visit{}); }

    // Each poll takes a fresh snapshot, and the wait ends early if the client's process does.
    testing::AssertionResult server_sees(const std::function<bool(const Visit&)>& test) {
        return client.until([&] { return test(visit()); });
    }

    testing::AssertionResult spawns() {
        return server_sees([](const Visit& visit) { return visit.movement.has_value(); });
    }

    local::GameServer& server;
};

void walk_and_jump(Joined& player) {
    player.act("keydown w");
    ASSERT_TRUE(player.server_sees([](const Visit& visit) { return visit.walked > 5; }));
    player.act("keyup w keydown space");
    ASSERT_TRUE(player.server_sees([](const Visit& visit) { return visit.jumps > 0; }));
    player.act("keyup space");
    EXPECT_LT(player.visit().movement->position[2], 10) << "forward is away from the camera";
    EXPECT_THAT(player.visit().animations,
                testing::Contains(
                    testing::Field(&net::packet::to_server::Animation::animation_id, "dozividuru://2")));
}

void look_down(Joined& player) {
    const float pitch = player.visit().movement->camera_pitch;
    player.act("mousemove 200 200 mousedown 3");
    // The condition acts as well as tests: every poll pushes the pointer another 10 pixels, so the
    // next one makes up for a lost movement.
    ASSERT_TRUE(player.server_sees([&](const Visit& visit) {
        // The first movements can be lost while the window takes hold of the pointer.
        player.act("mousemove_relative 0 10");
        return visit.movement->camera_pitch < pitch - 1;
    }));
    player.act("mouseup 3");
}

void chat(Joined& player) {
    player.act("key slash");
    ASSERT_TRUE(player.shows(Desk::kChatCaret));
    // The slash within the message must arrive as text, though the same key has just opened the
    // chat.
    player.act("type 'Hello, w/orld!'");
    player.act("key Return");
    ASSERT_TRUE(player.client.prints("[chat] Player1: Hello, w/orld!\n"));
    EXPECT_THAT(player.visit().chat, ElementsAre("Hello, w/orld!"));
}

// Only the listing of the GUI tells of script errors, and it comes every 120 frames.
void await_the_next_listing(Program& client) {
    const std::size_t so_far = client.out().size();
    // The search starts one character back because the newline before a listing may already be the
    // last character printed: with 100 characters so far, it starts at 99. The output is not empty
    // by now, as chat has found its line in it.
    ASSERT_TRUE(
        client.until([&] { return client.out().find("\nui: inset ", so_far - 1) != std::string::npos; }));
}

// Plays one visit from joining to leaving through the menu. The steps share one player and run in
// order, and the first fatal failure ends the visit.
void play(local::Options options, Transport transport) {
    local::Playground game(options);
    Joined player(game, {"TARNEL_UI=1"});
    ASSERT_TRUE(player.spawns());
    for (const auto step : {walk_and_jump, look_down, chat}) ASSERT_NO_FATAL_FAILURE(step(player));
    player.act("key Escape");
    ASSERT_TRUE(player.shows(Desk::kMenu));
    // Faults from the steps above show only in a listing printed after them, so without this wait
    // the check for faults below could pass too early.
    ASSERT_NO_FATAL_FAILURE(await_the_next_listing(player.client));

    player.act("mousemove 200 291 click 1");
    EXPECT_EQ(player.client.exit_code(), 0);
    // The exit code alone would not show that the server learned of the departure.
    EXPECT_TRUE(game.server().wait_for(1, [](const Visit& visit) { return visit.left; }));
    EXPECT_EQ(player.visit().transport, transport);
    EXPECT_THAT(player.client.out(),
                testing::AllOf(HasSubstr(fmt::format("\njoining place 1 through {}\n", game.base())),
                               HasSubstr(fmt::format("\njoined {} as Player1\n", game.server().address())),
                               Not(HasSubstr(" faults\n"))));
    // A script that cannot start is reported after two blanks, and a failed handler after its kind of event.
    EXPECT_THAT("\n" + player.client.err(),
                Not(testing::ContainsRegex("\n(  |corescripts: |character: |input: )")));
}

// Despite the loss, the visit must be on UDP and not have fallen back to TCP.
TEST(Play, OverUdpWithLossAndThe2016Scripts) {
    play({.core_script_year = 2016, .loss = 0.05}, Transport::Udp);
}

TEST(Play, OverTcpWithThe2020Scripts) {
    play({.core_script_year = 2020, .udp = false}, Transport::Tcp);
}

void expect_a_notice(Desk& desk, const std::string& error_line) {
    EXPECT_TRUE(desk.shows(Desk::kNotice));
    // close answers nullopt if the process has already ended, so 0 means that it was still running
    // and then exited normally on SIGTERM.
    EXPECT_EQ(desk.client.close(), 0) << "the window stays open until it is closed";
    EXPECT_THAT(desk.client.err(), HasSubstr(error_line));
}

TEST(Notice, OfARefusingSite) {
    local::Playground game({.launcher_status = 6});
    Joined player(game);
    expect_a_notice(player, "could not join: every server is full\n");
}

TEST(Notice, OfAWrongIdentity) {
    local::Playground game({.wrong_identity = true});
    Joined player(game);
    expect_a_notice(player, "; tcp: the server identity did not verify\n");
    EXPECT_THAT(player.client.err(), HasSubstr("could not reach " + game.server().address() + ": udp: "));
    EXPECT_FALSE(game.server().visit_of(1)) << "an impostor must not get the ticket";
}

TEST(Notice, OfAKick) {
    local::Playground game;
    Joined player(game);
    ASSERT_TRUE(player.spawns());
    game.server().kick(1, "Go home.", 267);
    expect_a_notice(player, "");
    // Read after the client has closed: unlike quitting through the menu, a kick must not count as
    // the player leaving.
    EXPECT_FALSE(player.visit().left);
}

TEST(Notice, OfALostLink) {
    local::Playground game({.udp = false});
    Joined player(game);
    ASSERT_TRUE(player.spawns());
    game.server().drop(1);
    expect_a_notice(player, "disconnected: ");
}

}  // namespace
}  // namespace e2e
