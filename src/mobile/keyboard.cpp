/*
 * Remembers which field the host's keyboard edits and sorts each incoming text into an outcome. An
 * unfinished text counts only while a field has focus. A finished line counts without one, and may
 * be a command.
 */
#include "mobile/keyboard.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "base/utf8.h"

namespace mobile::keyboard {
namespace {

constexpr std::pair<std::string_view, Command> kStatsCommands[] = {
    {"Genstats", Command::Genstats}, {"Renstats", Command::Renstats}, {"Netstats", Command::Netstats},
    {"Phystats", Command::Phystats}, {"Sumstats", Command::Sumstats}, {"Cusstats", Command::Cusstats},
};

}  // namespace

std::optional<Command> stats_command(std::string_view text) {
    for (const auto& [name, command] : kStatsCommands) {
        if (text == name) return command;
    }
    if (base::equal_ignoring_case(text, "console")) return Command::Console;
    return std::nullopt;
}

Focus Keyboard::focus(std::uintptr_t handle, std::string_view text) {
    field_ = handle;
    return {std::string(text), handle};
}

Outcome Keyboard::typed(std::string_view text, bool enter, std::size_t cursor) {
    if (enter) {
        // The focus ends before the line is examined, so a command ends it too.
        release();
        if (const auto command = stats_command(text); command && !plain_text_) return *command;
        return Submitted{std::string(text)};
    }
    if (!field_) return Ignored{};
    // The limit is in characters, not bytes: a cursor of 9 in "abc" becomes 3.
    return Changed{std::string(text), *field_, std::min(cursor, base::utf8::length(text))};
}

}  // namespace mobile::keyboard
