// A player who opens the chat with "/" and types straight on, as quick typists do.
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "e2e/desk.h"
#include "local/playground.h"

namespace e2e {
namespace {

using testing::ElementsAre;

// A quick typist's pace: about two frames at 60 a second.
const std::string kQuickly = "type --delay 30 ";

struct Player : Desk {
    /// Returns once the chat has opened and closed again, so that it is known to be ready, and the keys reach
    /// the game once more.
    explicit Player(local::Playground& game) : Desk(game.join_arguments()), server(game.server()) {
        EXPECT_TRUE(client.until([&] { return visit().movement.has_value(); }));
        act("key slash");
        EXPECT_TRUE(shows(kChatCaret));
        act("key Escape keydown w");
        EXPECT_TRUE(client.until([&] { return visit().walked > 1; }));
        act("keyup w");
    }

    local::Visit visit() const { return server.visit_of(1).value_or(local::Visit{}); }

    /// Waits for the server to hear the player, and answers all that it heard.
    std::vector<std::string> said() {
        EXPECT_TRUE(client.until([&] { return !visit().chat.empty(); })) << "the player said nothing";
        return visit().chat;
    }

    /// The client's process, as its window names it.
    pid_t window_process() const {
        const std::unique_ptr<FILE, int (*)(FILE*)> answer(
            popen("xdotool search --onlyvisible --name Tarnel getwindowpid", "r"), pclose);
        int id = 0;
        EXPECT_EQ(std::fscanf(answer.get(), "%d", &id), 1);
        return id;
    }

    local::GameServer& server;
};

TEST(Chat, KeysTypedStraightAfterTheChatKeyReachTheBoxInOrder) {
    local::Playground game;
    Player player(game);
    player.act(kQuickly + "'/quick words'");
    player.act("key Return");
    EXPECT_THAT(player.said(), ElementsAre("quick words"));
}

TEST(Chat, ALongFrameLosesNoneOfTheLineAndGivesTheGameWhatCameBeforeTheChatKey) {
    local::Playground game;
    Player player(game);
    // Stopped, the client finds every key of the line waiting at once when it next looks, as after a long
    // frame.
    const pid_t client = player.window_process();
    ASSERT_GT(client, 0);
    const std::size_t jumps = player.visit().jumps;
    kill(client, SIGSTOP);
    // The space before the chat key is the game's: the character jumps.
    player.act(kQuickly + "' /quick words'");
    player.act("key Return");
    kill(client, SIGCONT);
    EXPECT_THAT(player.said(), ElementsAre("quick words"));
    EXPECT_TRUE(player.client.until([&] { return player.visit().jumps > jumps; }));
}

}  // namespace
}  // namespace e2e
