// Every way through start-up but the site's, with its lines and its exit code.
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "base/files.h"
#include "dod/binary/writer.h"
#include "e2e/desk.h"
#include "local/playground.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// With this variable --app-test runs to exit code 0, and without it the same switch ends in exit
// code 4.
const std::string kDevelopment = "TARNEL_DEV=";
// The letter a is a hex digit, so 64 of them have the form that --identity asks for. The
// connecting tests get past the argument check with it, and its last 63 serve as a key that is one
// short.
const std::string kAnyKey(64, 'a');

// A place of one part.
struct PlaceFile {
    PlaceFile() {
        dod::dom::Dom dom;
        // The inner insert makes the Workspace first, as the part needs its id as a parent. This
        // one part is the "1 parts" that the reload test expects to read.
        const dod::Id part = dom.insert("Part"_name, "Floor", dom.insert("Workspace"_name, "Workspace"));
        dom.set(part, "Size"_name, dod::types::Vector3{20, 1, 20});
        dom.set(part, "CFrame"_name, dod::types::CFrame{});
        base::write_file(path, dod::binary::to_bytes(dom).value()).value();
    }

    // Must stay ahead of path, whose initializer reads it. Both are ready before the constructor's
    // body writes the file.
    const support::TempFolder folder;
    const std::string path = folder / "floor.dodl";
};

TEST(Roads, ADirectConnectionPlaysAndSaysGoodbyeWhenClosed) {
    local::Playground game;
    Words arguments = game.connect_arguments();
    arguments.insert(arguments.end(), {"--name", "Ada", "--push-to-talk"});
    Desk desk(arguments);
    // The line has to be there before the close, or the client could be asked to leave before it
    // has joined, and the texts checked below might be absent.
    ASSERT_TRUE(desk.client.prints("\nworld: "));
    EXPECT_EQ(desk.client.close(), 0);
    EXPECT_THAT(desk.client.out(),
                HasSubstr("\nconnecting to " + game.server().address() +
                          " as Ada\nhold V to talk\nvoice chat is on, the microphone is open\n"));
    // The client's exit does not prove that the server has seen it go, so this waits for the visit
    // to be marked as left before its name is read.
    const auto visit = game.server().wait_for(101, [](const local::Visit& so_far) { return so_far.left; });
    ASSERT_TRUE(visit);
    EXPECT_EQ(visit->join.name, "Ada");
}

TEST(Roads, TheTalkKeySendsVoiceOverEitherTransport) {
    for (const bool udp : {true, false}) {
        SCOPED_TRACE(udp ? "UDP" : "TCP");
        local::Playground game({.udp = udp});
        Words arguments = game.connect_arguments();
        arguments.push_back("--push-to-talk");
        Desk desk(arguments);
        ASSERT_TRUE(desk.client.prints("\nworld: "));
        // Asks the server anew at each call. A visit fetched once would keep its count of 0 voice
        // frames, and the wait below could not end well.
        const auto visit = [&] { return game.server().visit_of(101).value(); };
        EXPECT_EQ(visit().transport, udp ? local::Transport::Udp : local::Transport::Tcp);
        // With --push-to-talk nothing may be sent before the key is down, so the frames counted
        // later must come from the key.
        EXPECT_EQ(visit().voice_frames, 0u);
        // A keydown with no keyup leaves V held while the client gathers and sends its frames.
        desk.act("keydown v");
        EXPECT_TRUE(desk.client.until([&] { return visit().voice_frames > 0; }));
        EXPECT_EQ(desk.client.close(), 0);
    }
}

TEST(Roads, ADirectConnectionToNobodyFails) {
    const support::VirtualDisplay display;
    // The key is well formed and there is a display, so the connection itself is what fails.
    // Without the display the same arguments end in the fatal error of the last test.
    Program client({.arguments = {"--connect", "127.0.0.1:1", "--identity", kAnyKey}, .display = true});
    EXPECT_EQ(client.exit_code(), 1);
    EXPECT_THAT(client.err(), HasSubstr("could not connect to 127.0.0.1:1: udp: "));
}

TEST(Roads, ADevelopmentPlaceOpensAndReloads) {
    const PlaceFile place;
    Desk desk({"--studio", place.path}, {kDevelopment});
    EXPECT_THAT(desk.client.out(),
                HasSubstr("\nloaded 1 parts and 0 gui elements from " + place.path + "\n"));
    desk.act("key r");
    EXPECT_TRUE(desk.client.prints("\nreloaded 1 parts\n"));
    EXPECT_EQ(desk.client.close(), 0);
}

TEST(Roads, WithoutArgumentsTheShellOpensUntilAnotherPlayerAsksItToLeave) {
    Desk desk({});
    EXPECT_TRUE(desk.shows(Desk::kWelcome));
    // The client's home is also its temporary folder, where it finds this file. The unnamed stream
    // closes at the end of the statement, so the word is written before the wait begins, and the
    // client then ends by itself, which is why close is not used.
    std::ofstream(desk.client.home / "tarnel-player.quit") << "leave";
    EXPECT_EQ(desk.client.exit_code(), 0);
    EXPECT_THAT(desk.client.out(), testing::AllOf(HasSubstr("\napp: "), Not(HasSubstr("corescripts: "))));
}

TEST(Roads, TheDevelopmentRunsNeedNoDisplay) {
    Program app_test({{"--walk-test", "--app-test", "--run"}, {kDevelopment}});
    EXPECT_EQ(app_test.exit_code(), 0);
    EXPECT_THAT(app_test.out(), HasSubstr("\nstarter: ran\nerrors after 240 frames: 0\n"));

    Program walk_test({{"--walk-test"}, {kDevelopment}});
    EXPECT_EQ(walk_test.exit_code(), 0);
    EXPECT_THAT(walk_test.out(), HasSubstr(" studs, state Running\nplaying [\"dozividuru://2\"]\n"));
    // These are the first four bytes of a PNG's signature. A file that was not written reads as
    // empty and fails here too.
    EXPECT_THAT(text_in(walk_test.home / "walk.png"), StartsWith("\x89PNG"));

    const PlaceFile place;
    for (const char* year : {"2016", "2020"}) {
        Program screenshot(
            {{"--screenshot", place.path, "--coregui", year, "--press", "Escape"}, {kDevelopment}});
        EXPECT_EQ(screenshot.exit_code(), 0);
        EXPECT_THAT(screenshot.out(), HasSubstr("\ncorescripts: "));
        // Matches "script:", "script " and "scripts" anywhere, so a complaint on standard error
        // that names a script in one of these forms fails the run.
        EXPECT_THAT(screenshot.err(), testing::Not(testing::ContainsRegex("script[s: ]")));
        EXPECT_THAT(text_in(screenshot.home / "screenshot.png"), StartsWith("\x89PNG"));
    }
}

TEST(Roads, MisuseEndsWithOneLine) {
    const std::string no_key = "--connect needs --identity <64 hex chars> from the server";
    const std::string no_places =
        "the player does not open places on its own. join a game from the site, or open it in studio.";
    // Code 2 stands for a connection without a usable key, 4 for a switch or place that is not
    // allowed, and 1 for a run that got as far as the shell. The row with two switches names the
    // second one, so the checks do not follow the order of the arguments.
    const struct {
        Command command;
        int exit_code;
        std::string line;
    } cases[] = {
        {{{"--connect"}}, 2, no_key},
        {{{"--connect", "--identity", kAnyKey.substr(1)}}, 2, no_key},
        {{{"--app-test"}}, 4, "--app-test is a development switch"},
        {{{"--screenshot", "--walk-test"}}, 4, "--walk-test is a development switch"},
        {{{"--screenshot"}}, 4, "--screenshot is a development switch"},
        {{{"--studio", "a.dodl"}}, 4, no_places},
        {{{"a.dodmx"}, {kDevelopment}}, 4, no_places},
        // An argument that is not UTF-8 is dropped, so this names no place and goes on to the shell.
        {{{"\xFF.dodl"}}, 1, "no event loop: there is no display"},
    };
    for (const auto& [command, exit_code, line] : cases) {
        SCOPED_TRACE(testing::PrintToString(command.arguments));
        Program client(command);
        EXPECT_EQ(client.exit_code(), exit_code);
        EXPECT_EQ(client.err(), line + "\n");

        const std::string out = client.out();
        // An assertion, because the cut below relies on the five characters of "log: " being
        // there.
        ASSERT_THAT(out, StartsWith("log: " + (client.home / ".local/share/Ziduvo/logs/log_").string()));
        // Takes off the prefix and the final line break to leave the log's path: "log: /h/x\n" has
        // 10 characters, and substr(5, 4) gives "/h/x". This works only while that line is all of
        // the output.
        EXPECT_THAT(text_in(out.substr(5, out.size() - 6)),
                    EndsWith(" - [Info] TarnelPlayerBeta 2.1.8 starting\n"));
    }
}

TEST(Roads, AnIncompleteInstallNamesTheFirstThingMissing) {
    // Deep enough that the folders searched above it are the test's own.
    const support::TempFolder top;
    const fs::path install = top / "a/b/c";
    fs::create_directories(install);
    fs::copy_file(support::bin_folder() / "tarnel", install / "tarnel");

    // The steps build on each other, so their order matters. An empty content/fonts still counts
    // as missing; once it holds an entry, the check moves on to the next folder.
    const struct {
        Words added;
        std::string missing;
    } steps[] = {
        {{}, "content is not installed"},
        {{"content/fonts"}, "content/fonts is missing from the install"},
        {{"content/fonts/a", "content/scripts/a", "content/sky/a", "content/textures/a"},
         "content/animations is missing from the install"},
        {{"content/animations/a"}, "platformcontent is not installed"},
        {{"platformcontent"}, "platformcontent/ios/textures/sky is missing from the install"},
    };
    for (const auto& [added, missing] : steps) {
        for (const std::string& folder : added) fs::create_directories(install / folder);
        // The development variable is left out, yet the code is 3 and not the 4 that --app-test
        // gets in a full install, so the content is checked before the switches.
        Program client({.arguments = {"--app-test"}, .program = install / "tarnel"});
        const std::string complaint =
            missing +
            ".\nthe player will not run without its content. run the bootstrapper to "
            "install it, it downloads content and platformcontent.\n";
        EXPECT_EQ(client.exit_code(), 3);
        EXPECT_EQ(client.err(), complaint + "Tarnel: " + complaint);
    }
}

TEST(Roads, AFatalErrorLeavesACrashFile) {
    // A game cannot do without a display, and why comes on a line of its own before the fatal error.
    Program client({{"--connect", "127.0.0.1:1", "--identity", kAnyKey}});
    EXPECT_EQ(client.exit_code(), 1);
    // The anchors hold for the whole text and not for each line, so nothing may come before or
    // after these four lines.
    EXPECT_THAT(
        client.err(),
        testing::ContainsRegex("^[^\n]+\ntarnel stopped at [^:]+:[0-9]+: panicked at [^:]+:[0-9]+:[0-9]+:\n"
                               "an event loop\ntarnel stopped before it drew anything\n$"));
    EXPECT_EQ(text_in(client.home / "Documents/tarnel-crash.txt"), "tarnel stopped before it drew anything");
}

}  // namespace
}  // namespace e2e
