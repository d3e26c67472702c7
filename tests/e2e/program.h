#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <sys/types.h>

#include "support/folders.h"

namespace e2e {

using Words = std::vector<std::string>;

/// How to start the client.
struct Command {
    Words arguments{};
    /// Such as "TARNEL_DEV=1". The client's own variables are otherwise unset.
    Words variables{};
    /// Without it the client sees no display, even where the tests do.
    bool display = false;
    /// Libraries that it loads ahead of its own, after any that the sanitizers need.
    Words preload{};
    std::filesystem::path program = support::bin_folder() / "tarnel";
};

/// One run of the built client, in a home of its own, which is also its working and its temporary folder. If
/// the test has failed by the end, all that the client wrote is shown.
class Program {
public:
    explicit Program(const Command& command);
    ~Program();

    /// What it has written to standard output so far.
    std::string out() const;

    /// What it has written to standard error so far.
    std::string err() const;

    /// Waits for the condition. Fails when the client ends first, or after minutes.
    testing::AssertionResult until(const std::function<bool()>& condition);

    /// Waits until standard output holds the text.
    testing::AssertionResult prints(std::string_view text);

    /// Waits for the end, and answers the exit code: 128 and up after a signal, none when it never ends.
    std::optional<int> exit_code();

    /// Asks it to close, and answers as `exit_code`; none as well when it had ended by itself.
    std::optional<int> close();

    const support::TempFolder home;

private:
    bool running();

    pid_t id_;
    std::optional<int> exit_code_;
};

/// A file's content; empty when there is none.
std::string text_in(const std::filesystem::path& file);

}  // namespace e2e
