/*
 * Runs the client as a child process and lets a test wait on it. The child writes its output to
 * files in its home directory, which out and err read back whole. Waits go through until, which
 * polls a condition and the process together; running collects the exit code that the other
 * methods rely on.
 */
#include "e2e/program.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/fatal.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// Under a sanitizer on a busy machine, one frame can take seconds.
constexpr auto kPatience = 4min;

// Order matters: env takes its options before the assignments, and a later assignment wins over an
// earlier one. So command.variables can replace a default, as SDL_AUDIODRIVER=disk replaces dummy.
Words command_line(const Command& command, const std::string& home) {
    Words words{"env", "--chdir=" + home};
    for (const char* name : {"TARNEL_DEV", "TARNEL_NO_UDP", "TARNEL_TRACE", "TARNEL_UI", "WAYLAND_DISPLAY"})
        words.insert(words.end(), {"-u", name});
    if (!command.display) words.insert(words.end(), {"-u", "DISPLAY", "-u", "SDL_VIDEODRIVER"});
    for (const char* name : {"HOME=", "LOCALAPPDATA=", "TMPDIR=", "XDG_RUNTIME_DIR="})
        words.push_back(name + home);
    std::string preload = "LD_PRELOAD=" TARNEL_PRELOAD;
    for (const std::string& library : command.preload) preload += ":" + library;
    words.insert(words.end(), {"SDL_AUDIODRIVER=dummy", preload});
    words.insert(words.end(), command.variables.begin(), command.variables.end());
    words.push_back(command.program);
    words.insert(words.end(), command.arguments.begin(), command.arguments.end());
    return words;
}

}  // namespace

Program::Program(const Command& command) {
    Words words = command_line(command, home.path());
    // These point into words, which must stay unchanged until execvp has used them.
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    const std::string out = home / "out", err = home / "err";

    id_ = fork();
    if (id_ < 0) base::fatal("no process for the client");
    if (id_ > 0) return;
    // Only the child gets here. The signal is set so that the client cannot outlive a test process
    // that dies.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(creat(out.c_str(), 0600), STDOUT_FILENO);
    dup2(creat(err.c_str(), 0600), STDERR_FILENO);
    execvp(pointers[0], pointers.data());
    // Reached only if execvp fails. _exit skips the exit handlers and unflushed output inherited
    // from the test process.
    _exit(127);
}

Program::~Program() {
    if (running()) {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    if (testing::Test::HasFailure())
        std::cout << "The client's output:\n" << out() << "Its errors:\n" << err();
}

std::string Program::out() const {
    return text_in(home / "out");
}

std::string Program::err() const {
    return text_in(home / "err");
}

testing::AssertionResult Program::until(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        // Asked first, so that what the client did last still counts.
        const bool was_running = running();
        if (condition()) return testing::AssertionSuccess();
        if (!was_running) return testing::AssertionFailure() << "the client ended with code " << *exit_code_;
        std::this_thread::sleep_for(50ms);
    }
    return testing::AssertionFailure() << "it never happened";
}

testing::AssertionResult Program::prints(std::string_view text) {
    return until([&] { return out().contains(text); });
}

std::optional<int> Program::exit_code() {
    (void)until([&] { return !running(); });
    // Still empty if the client outlasted the wait.
    return exit_code_;
}

std::optional<int> Program::close() {
    if (!running()) return std::nullopt;
    kill(id_, SIGTERM);
    return exit_code();
}

bool Program::running() {
    // A child can be reaped only once, so its code is kept and waitpid is not called again. Death
    // by a signal gives 128 plus its number, as 137 for SIGKILL.
    if (int status = 0; !exit_code_ && waitpid(id_, &status, WNOHANG) == id_)
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return !exit_code_;
}

std::string text_in(const std::filesystem::path& file) {
    // A file that does not exist yet reads as empty.
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

}  // namespace e2e
