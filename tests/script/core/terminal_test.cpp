/*
 * Sends text full of control characters from a place's script through print, warn and two failing
 * callbacks, then compares the terminal with the logs. On the terminal each control character
 * becomes one space; the logs hold the original text. Both streams are captured before the scripts
 * run and read after the frames that finish the tween.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/script_place.h"

namespace script {
namespace {

using testing::ElementsAre;
using testing::Field;

// Escapes that would clear the screen, set the title and start lines that pass for the client's own.
constexpr std::string_view kForgery = R"("a\n0.0000 - [Error] could not join\r\27[2J\27]0;t\7\0z\u{9B}é")";

TEST(Terminal, ShowsAPlacesTextBlankedWhileTheLogsKeepIt) {
    const support::ScriptPlace place;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // Level 0 keeps Luau from adding a position, so the text begins exactly as written.
    const std::string ran = place.eval(fmt::format(R"(print({0}, 1) warn({0})
        local event = Instance.new("BindableEvent")
        event.Event:Connect(function() error("b\nworld: c", 0) end)
        event:Fire())",
                                                   kForgery),
                                       Origin::Place);
    EXPECT_EQ(ran, "");
    place.start(R"(Instance.new("Frame"):TweenPosition(UDim2.new(), nil, nil, 0, false, function()
        error("t\r\27[2Jworld: d", 0)
    end))",
                Origin::Place);
    place.run_frames(2);
    const std::string shown = "a 0.0000 - [Error] could not join  [2J ]0;t  z é";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), shown + " 1\n");
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_THAT(errors, testing::StartsWith(fmt::format("warn: {}\nbindable handler: b world: c ", shown)));
    EXPECT_THAT(errors, testing::HasSubstr("\ntween callback: t  [2Jworld: d"));

    // The zero byte is appended as a string of length 1, because inside the literal it would end
    // the text early.
    const std::string kept =
        "a\n0.0000 - [Error] could not join\r\x1b[2J\x1b]0;t\a" + std::string(1, '\0') + "z\u009b\u00e9";
    EXPECT_THAT(place.scheduler().log_history(), ElementsAre(Field(&scheduler::LogLine::text, kept + " 1"),
                                                             Field(&scheduler::LogLine::text, kept)));
    // The callback errors went to the terminal but are not among the kept errors.
    EXPECT_THAT(place.scheduler().errors(), ElementsAre("warn: " + kept));
}

}  // namespace
}  // namespace script
