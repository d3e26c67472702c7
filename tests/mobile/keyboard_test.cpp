/*
 * Checks what typed text turns into, depending on focus, the return key and the text itself.
 */
#include "mobile/keyboard.h"

#include <gtest/gtest.h>

namespace mobile::keyboard {
namespace {

TEST(Keyboard, EditsNeedFocusAndReturnEndsIt) {
    Keyboard keyboard;
    EXPECT_EQ(keyboard.typed("a", false, 1), Outcome(Ignored{}));
    // Return submits even without focus; a plain edit is ignored.
    EXPECT_EQ(keyboard.typed("a", true, 1), Outcome(Submitted{"a"}));
    keyboard.focus(7, "");
    EXPECT_EQ(keyboard.typed("héllo", false, 2), Outcome(Changed{"héllo", 7, 2}));
    // The cursor is held to the length in characters: "héllo" has 5 of them but 6 bytes in UTF-8,
    // so 50 becomes 5.
    EXPECT_EQ(keyboard.typed("héllo", false, 50), Outcome(Changed{"héllo", 7, 5}));
    EXPECT_EQ(keyboard.typed("héllo", true, 0), Outcome(Submitted{"héllo"}));
    EXPECT_EQ(keyboard.typed("more", false, 0), Outcome(Ignored{}));
}

TEST(Keyboard, RecognisesCommandsInSubmittedLines) {
    std::uint8_t number = 0;
    for (const char* line :
         {"Genstats", "Renstats", "Netstats", "Phystats", "Sumstats", "Cusstats", "CONsole"}) {
        // Command numbers follow the order of this list, from 0 to 6, and the spelling must match
        // in case.
        EXPECT_EQ(Keyboard().typed(line, true, 0), Outcome(Command{number++})) << line;
    }
    EXPECT_EQ(Keyboard().typed("genstats", true, 0), Outcome(Submitted{"genstats"}));
    EXPECT_EQ(Keyboard(/*plain_text=*/true).typed("console", true, 0), Outcome(Submitted{"console"}));
}

}  // namespace
}  // namespace mobile::keyboard
