/*
 * Turns the arguments into one run of the client and its exit code. Once the log is open and the
 * install check has passed, start_with takes the first that applies of a development run, a join
 * through the site, a direct connection, and a place or the shell. The paths with a window share a
 * pattern: make an event loop, make an App from the Launch, connect if there is a server, and hand
 * the App to the loop, whose result becomes the exit code.
 */
#include "client/startup/start.h"

#include <fstream>

#include <fmt/format.h>

#include "base/fatal.h"
#include "base/print.h"
#include "client/app/app.h"
#include "client/dev/app_test.h"
#include "client/dev/screenshot.h"
#include "client/dev/walk_test.h"
#include "client/link/connect.h"
#include "client/startup/content_folders.h"
#include "client/startup/install.h"
#include "client/startup/launch.h"
#include "client/startup/logfile.h"
#include "client/startup/onlyone.h"

namespace client {
namespace {

using logfile::Level;
using logfile::printable;

enum ExitCode : int { kFailed = 1, kNoIdentity = 2, kNotInstalled = 3, kNotAllowed = 4 };

int stop(ExitCode code, std::string_view why) {
    base::print_error(why);
    return code;
}

/// A run without a window, for developers.
struct DevelopmentRun {
    std::string_view name;
    int (*run)(const Launch& launch);
};

/// The first that the arguments name is the one that runs.
constexpr DevelopmentRun kDevelopmentRuns[] = {
    {"--app-test", [](const Launch& launch) { return app_test(launch.folder, launch.arguments); }},
    {"--walk-test",
     [](const Launch& launch) { return walk_test(launch, launch.picture("--walk-test", "walk.png")); }},
    {"--screenshot",
     [](const Launch& launch) {
         // `place_to_draw` searches all the arguments, so the word after "--screenshot" may itself
         // be the place. `picture` then answers "screenshot.png", and the place is not
         // overwritten.
         return screenshot(launch, launch.place_to_draw(), launch.picture("--screenshot", "screenshot.png"));
     }},
};

std::unique_ptr<platform::EventLoop> an_event_loop() {
    auto loop = platform::EventLoop::make();
    if (!loop) {
        base::print_error(loop.error());
        base::fatal("an event loop");
    }
    return *std::move(loop);
}

// The log gets the reason through `printable`, the App gets it as it came. The exit code is the
// loop's, not `kFailed`.
int show_the_refusal(const Launch& launch, const std::string& reason) {
    logfile::report(Level::Error, "could not join: " + printable(reason));
    const auto loop = an_event_loop();
    return loop->run(*App::refused(launch, reason));
}

std::string player_name_for(const join::Server& server, const join::Wanted& wanted) {
    // The site's name wins. Without one, user 42 becomes "Player42" and user 0 becomes "Guest".
    if (!server.user_name.empty()) return server.user_name;
    return wanted.user_id != 0 ? fmt::format("Player{}", wanted.user_id) : "Guest";
}

// Takes its own copy of the launch, because `the_site_asked_for` changes it and `start_with` holds
// a const one. `wanted` refers into that copy, so it must not outlive this call.
int join_through_the_site(Launch launch) {
    const join::Wanted& wanted = *launch.wanted;
    logfile::report(Level::Info, fmt::format("joining place {} through {}", wanted.place_id, wanted.base));
    join::Site site(wanted.ticket, wanted.base);
    const auto server = join::find_server(site, wanted);
    if (!server) return show_the_refusal(launch, server.error());
    const auto identity = connection::parse_identity(server->identity);
    if (!identity) {
        return show_the_refusal(launch,
                                "The website did not say which server this is, so the client cannot "
                                "prove it is talking to the right one.");
    }

    // Both refusals above return before this, so a join that fails at the site does not push out a
    // player already running.
    onlyone::take_the_only_slot();
    // Noted before the App is made, so that the Launch it receives already puts the site's year
    // first.
    launch.the_site_asked_for(server->core_script_year);
    const auto loop = an_event_loop();
    const auto app = App::joining(launch);
    app->in_place(wanted.place_id, *server);

    const std::string address = fmt::format("{}:{}", server->machine_address, server->port);
    const std::string name = player_name_for(*server, wanted);
    auto link =
        connection::connect_with({address, *identity, name, server->client_ticket, app->game().resolver});
    // A failed connection does not end the run here: the loop still runs, with the reason set for
    // the game to show. `connect_directly` returns `kFailed` instead.
    if (link) {
        logfile::report(Level::Info, printable(fmt::format("joined {} as {}", address, name)));
        app->go_online(*std::move(link), name);
    } else {
        logfile::report(Level::Error,
                        printable(fmt::format("could not reach {}: {}", address, link.error())));
        app->game().shown_reason = "Could not reach the game server. " + link.error();
    }
    return loop->run(*app);
}

void explain_voice_chat(App& app, bool push_to_talk) {
    voicechat::ClientVoice& voice = app.game().voice;
    // Comes first, so that the status printed below is read after the mode has been set.
    if (push_to_talk) voice.use_push_to_talk(app.session().sender());
    base::print(push_to_talk ? "hold V to talk" : "V mutes and unmutes the microphone");
    base::print(voice.live() ? "voice chat is on, the microphone is open"
                             : "voice chat is off: " + voice.status());
}

int connect_directly(const Launch& launch) {
    const auto identity = connection::parse_identity(launch.after("--identity").value_or(""));
    // Checked before the event loop is made, so a bad identity ends the run without a window.
    if (!identity) return stop(kNoIdentity, "--connect needs --identity <64 hex chars> from the server");
    const std::string address = launch.after("--connect").value_or("127.0.0.1:53640");
    const std::string name = launch.after("--name").value_or("Player");

    const auto loop = an_event_loop();
    const auto app = App::new_with(launch, std::nullopt);
    auto link = connection::connect_with({address, *identity, name, /*ticket=*/"", app->game().resolver});
    if (!link) return stop(kFailed, fmt::format("could not connect to {}: {}", address, link.error()));

    base::print(fmt::format("connecting to {} as {}", address, name));
    app->go_online(*std::move(link), name);
    explain_voice_chat(*app, launch.has("--push-to-talk"));
    return loop->run(*app);
}

int open_a_place_or_the_shell(const Launch& launch) {
    const auto place_file = launch.place_file();
    // A place file passes only with both the development variable and "--studio"; the switch alone
    // is still refused.
    if (place_file && !(launch.development && launch.has("--studio"))) {
        return stop(
            kNotAllowed,
            "the player does not open places on its own. join a game from the site, or open it in studio.");
    }
    const auto loop = platform::EventLoop::make();
    if (!loop) return stop(kFailed, "no event loop: " + loop.error());
    // No place means the shell. A permitted place opens directly, unless "--shell" is given too.
    const bool wants_the_shell = !place_file || launch.has("--shell");
    return (*loop)->run(*(wants_the_shell ? App::shell(launch) : App::new_with(launch, place_file)));
}

}  // namespace

int start_with(std::vector<std::string> arguments) {
    logfile::open();
    logfile::write(Level::Info, "TarnelPlayerBeta 2.1.8 starting");
    const Launch launch(std::move(arguments), here(), dev_tools_allowed());

    if (const auto missing = install::check(launch.folder);
        missing.kind != install::Missing::Kind::Complete) {
        base::print_error_lines(install::complaint(missing));
        notice::tell(install::complaint(missing));
        return kNotInstalled;
    }
    // The table's order decides, not that of the arguments: "--screenshot --walk-test" runs the
    // walk test. Without development, a named switch ends the run instead of being passed over.
    for (const auto& [name, run] : kDevelopmentRuns) {
        if (!launch.has(name)) continue;
        return launch.development ? run(launch)
                                  : stop(kNotAllowed, fmt::format("{} is a development switch", name));
    }
    if (launch.wanted) return join_through_the_site(launch);
    if (launch.has("--connect")) return connect_directly(launch);
    return open_a_place_or_the_shell(launch);
}

int start() {
    std::ifstream command_line("/proc/self/cmdline");
    std::vector<std::string> arguments;
    std::string word;
    // Each argument ends in a zero byte, so an empty one is kept and the last zero adds no extra
    // word. A program started with "--connect host:1" yields those two words once its name is
    // taken off.
    std::getline(command_line, word, '\0');  // The program's name.
    while (std::getline(command_line, word, '\0')) arguments.push_back(word);
    return start_with(std::move(arguments));
}

}  // namespace client
