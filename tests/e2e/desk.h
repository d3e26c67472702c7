#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "e2e/program.h"
#include "support/display.h"

namespace e2e {

/// A piece of the client's own GUI, told by a colour that nothing else has where it lies.
struct Sight {
    std::array<std::uint8_t, 3> colour;
    support::Area area;
    int least_pixels;
};

/// The client in a window of 400 by 360 on a display of its own, where a test sits as a player would.
class Desk {
public:
    /// The caret of the empty chat field.
    static constexpr Sight kChatCaret{{72, 214, 186}, {90, 6, 20, 34}, 20};
    /// The menu's first button.
    static constexpr Sight kMenu{{72, 214, 186}, {40, 100, 320, 30}, 4000};
    /// The warning sign over the reason why there is no game.
    static constexpr Sight kNotice{{255, 128, 124}, {170, 40, 60, 140}, 150};
    /// The emblem of the app shell's welcome.
    static constexpr Sight kWelcome{{72, 214, 186}, {150, 40, 100, 140}, 2000};

    /// Returns once the window has the keyboard.
    explicit Desk(Words arguments, Words variables = {});

    /// Presses keys and moves the pointer, in xdotool's words.
    void act(const std::string& commands) const;

    /// Waits until the window shows it.
    testing::AssertionResult shows(const Sight& sight);

private:
    const support::VirtualDisplay display_;

public:
    Program client;
};

}  // namespace e2e
