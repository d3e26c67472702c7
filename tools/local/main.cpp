// Serves the local site and game on loopback, and starts a client on it or prints how to.

#include <algorithm>
#include <csignal>
#include <span>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/io_error.h"
#include "base/number_text.h"
#include "base/print.h"
#include "local/playground.h"

namespace {

constexpr std::string_view kUsage = R"(usage: tarnel_local [SWITCH...] [CLIENT [ARGUMENT...]]
Runs CLIENT with the switches that join the local game, and ends when it does.
Without a client, prints those switches and serves until interrupted.
  --year YEAR           the core-script set: 2016 or 2020
  --no-udp              listen on TCP only
  --lose PERCENT        lose that share of the datagrams
  --refuse STATUS       the place launcher's answer; 6 is "every server is full"
  --wrong-identity      the site names another server's key
  --reject REASON       the server rejects every join
  --kick-after SECONDS  the server kicks the first player)";

struct Plan {
    local::Options options;
    // Seconds of play before the kick; without a value nobody is kicked.
    std::optional<std::uint16_t> kick_after;
    // The program to run and its own arguments. Empty means that the server only waits to be
    // interrupted.
    std::vector<std::string> client;
};

// False only means that the name is no flag; read_plan() then tries it as a switch with a value.
bool apply_flag(Plan& plan, std::string_view name) {
    if (name == "--no-udp") {
        plan.options.udp = false;
    } else if (name == "--wrong-identity") {
        plan.options.wrong_identity = true;
    } else {
        return false;
    }
    return true;
}

// The value is read as a number up front, but only some switches need one: a rejection may be any
// text. False covers unknown names as well as numbers that are malformed, above 65535 or, for the
// loss, above 100.
bool apply_value(Plan& plan, std::string_view name, std::string_view value) {
    const auto number = base::parse_integer<std::uint16_t>(value);
    if (name == "--reject") {
        plan.options.rejection = value;
    } else if (name == "--year" && number) {
        plan.options.core_script_year = *number;
    } else if (name == "--lose" && number && *number <= 100) {
        // The floating-point divisor matters: 25 gives 0.25, where whole numbers would give 0.
        plan.options.loss = *number / 100.0;
    } else if (name == "--refuse" && number) {
        plan.options.launcher_status = *number;
    } else if (name == "--kick-after" && number) {
        plan.kick_after = number;
    } else {
        return false;
    }
    return true;
}

std::optional<Plan> read_plan(std::span<char*> arguments) {
    Plan plan;
    // Switches end at the first word without a leading dash. In "--lose 5 game --fast" the last
    // word is therefore left to the client.
    while (!arguments.empty() && arguments[0][0] == '-') {
        const bool is_flag = apply_flag(plan, arguments[0]);
        // The size is checked before the second word is touched, so a switch at the very end
        // without its value is refused.
        if (!is_flag && (arguments.size() < 2 || !apply_value(plan, arguments[0], arguments[1])))
            return std::nullopt;
        arguments = arguments.subspan(is_flag ? 1 : 2);
    }
    plan.client.assign(arguments.begin(), arguments.end());
    return plan;
}

// Looks ten times a second and counts only the looks that find a visit, so the time runs from the
// join and not from the start of the server. With a delay of 3 seconds, 30 looks make 3000 ms,
// which is not yet more, and the 31st kicks.
void kick_later(std::stop_token stop, local::GameServer& server, std::chrono::seconds delay) {
    constexpr std::chrono::milliseconds kLookEvery{100};
    for (std::chrono::milliseconds played{}; !stop.stop_requested();
         std::this_thread::sleep_for(kLookEvery)) {
        if (server.visit_of(1) && (played += kLookEvery) > delay)
            return server.kick(1, "Your time is up.", 1);
    }
}

// Answers the exit code as a shell would.
int run_to_its_end(std::vector<std::string> command) {
    // The extra element stays null, which marks the end of the arguments. The others point into
    // the strings of `command`, so those must not change before the spawn.
    std::vector<char*> words(command.size() + 1);
    std::ranges::transform(command, words.begin(), [](std::string& word) { return word.data(); });
    pid_t child = 0;
    // posix_spawnp returns its error instead of setting errno. It has to come before SIGINT is
    // ignored, because the child would inherit that and be deaf to Ctrl+C.
    if (const int error = posix_spawnp(&child, words[0], nullptr, nullptr, words.data(), environ)) {
        base::print_error(fmt::format("{}: {}", command[0], base::IoError{error}.text()));
        return 127;
    }
    // Ctrl+C reaches the client too, and the server has to be there while it leaves.
    std::signal(SIGINT, SIG_IGN);
    int status = 0;
    waitpid(child, &status, 0);
    // A client that exits with 3 gives 3, and one killed by signal 9 gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int count, char** arguments) {
    auto plan = read_plan(std::span(arguments, count).subspan(1));
    if (!plan) {
        base::print_error_lines(kUsage);
        return 2;
    }
    // Line buffering lets the printed switches through at once even when the output is a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    local::Playground playground(plan->options);
    // Declared after the playground, so that it is stopped and joined before the server it refers
    // to is destroyed.
    std::jthread bouncer;
    if (plan->kick_after) {
        bouncer =
            std::jthread(kick_later, std::ref(playground.server()), std::chrono::seconds(*plan->kick_after));
    }

    const std::vector<std::string> join = playground.join_arguments();
    if (plan->client.empty()) {
        base::print(fmt::format("tarnel {}", fmt::join(join, " ")));
        return pause();
    }
    // The join switches follow the client's own arguments. The playground lives until main
    // returns, and so outlasts the client.
    plan->client.insert(plan->client.end(), join.begin(), join.end());
    return run_to_its_end(std::move(plan->client));
}
