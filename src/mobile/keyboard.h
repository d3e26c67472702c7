#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace mobile::keyboard {

/// A console command that can be typed as a line.
enum class Command : std::uint8_t { Genstats, Renstats, Netstats, Phystats, Sumstats, Cusstats, Console };

/// The command that `text` spells. Only "console" may be in any letter case.
std::optional<Command> stats_command(std::string_view text);

/// The field that the keyboard edits, and the text that it starts with.
struct Focus {
    std::string text;
    std::uintptr_t handle = 0;
};

/// Text came while no field had focus.
struct Ignored {
    bool operator==(const Ignored&) const = default;
};

/// The focused field has a new text. The cursor counts characters and lies within the text.
struct Changed {
    std::string text;
    std::uintptr_t handle = 0;
    std::size_t cursor = 0;

    bool operator==(const Changed&) const = default;
};

/// A line was finished.
struct Submitted {
    std::string text;
    bool enter_pressed = true;

    bool operator==(const Submitted&) const = default;
};

/// What typed text amounts to. The order of the alternatives is the C interface's numbering.
using Outcome = std::variant<Ignored, Changed, Submitted, Command>;

/// Follows the host's on-screen keyboard.
class Keyboard {
public:
    Keyboard() = default;

    /// With `plain_text`, a submitted line is never taken as a command.
    explicit Keyboard(bool plain_text) : plain_text_(plain_text) {}

    /// Gives focus to the field that the host calls `handle`.
    Focus focus(std::uintptr_t handle, std::string_view text);

    /// Takes the focus away.
    void release() { field_.reset(); }

    /// Whether a field has focus.
    bool focused() const { return field_.has_value(); }

    /// Takes the whole UTF-8 text after an edit. `enter` submits it, focus or not, and ends the focus.
    Outcome typed(std::string_view text, bool enter, std::size_t cursor);

private:
    std::optional<std::uintptr_t> field_;
    bool plain_text_ = false;
};

}  // namespace mobile::keyboard
