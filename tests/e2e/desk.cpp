#include "e2e/desk.h"

namespace e2e {

Desk::Desk(Words arguments, Words variables)
    : client({.arguments = std::move(arguments), .variables = std::move(variables), .display = true}) {
    // A small window draws faster in software. There is no window manager to hand it the focus.
    EXPECT_TRUE(client.prints("\nadapter: "));
    act("search --sync --onlyvisible --name Tarnel windowsize 400 360 windowmove 0 0 windowfocus --sync "
        "mousemove 390 350");
}

void Desk::act(const std::string& commands) const {
    EXPECT_TRUE(display_.xdotool(commands)) << commands;
}

testing::AssertionResult Desk::shows(const Sight& sight) {
    return client.until([&] { return display_.pixels_of(sight.colour, sight.area) >= sight.least_pixels; });
}

}  // namespace e2e
