// Expected answers are plain numbers, so that a renumbering in the header cannot pass unseen.
#include <stddef.h>

#include "host.h"
#include "zq7.h"

// Follows one game through its phases and needs that none has been started before. Results of -1
// mean that there is no game and -2 that an argument is bad.
void test_lifecycle(void) {
    // Filled with 9 to show which entries a call leaves alone.
    int32_t kinds[4] = {9, 9, 9, 9}, widths[4] = {9, 9, 9, 9}, heights[4] = {9, 9, 9, 9};
    EXPECT(zq7_phase(), -1);
    EXPECT(zq7_event(0, kinds, widths, heights), -1);
    EXPECT(zq7_resize(1, 1, 1), -1);
    // Arguments are checked first, so a bad width gives -2 even without a game.
    EXPECT(zq7_resize(-1, 1, 1), -2);

    EXPECT(zq7_start(1440, 2560, "\xFF", 2), 0);
    EXPECT(zq7_voice_started(), 0);
    EXPECT(zq7_event(8, kinds, widths, heights), -2);
    // Cut to 8 bits this would be 0, a valid event.
    EXPECT(zq7_event(256, kinds, widths, heights), -2);
    EXPECT(zq7_event(ZQ7_EVENT_START, kinds, widths, heights), 1);
    // 1440 by 2560 at density 2 is 720 by 1280. With one action returned, the second entry still
    // holds its 9.
    EXPECT(kinds[0] == 0 && widths[0] == 720 && heights[0] == 1280 && kinds[1] == 9, 1);

    // A refused start leaves the running game as it was, so the next event is still answered.
    EXPECT(zq7_start(100, 0, NULL, 1), -2);
    EXPECT(zq7_event(ZQ7_EVENT_GRAPHICS_GONE, NULL, widths, heights), 1);
    EXPECT(widths[0], 720);
    EXPECT(zq7_phase(), 3);
    EXPECT(zq7_resize(300, 900, 3), 0);
    EXPECT(zq7_resize(500, 0, 1), -2);
    EXPECT(zq7_event(ZQ7_EVENT_GRAPHICS_READY, kinds, widths, NULL), 1);
    // The refused resize did not replace 300 by 900 at density 3. The longer side becomes the
    // width: 900 / 3 = 300.
    EXPECT(kinds[0] == 1 && widths[0] == 300, 1);

    EXPECT(zq7_event(ZQ7_EVENT_STOP, kinds, widths, heights), 2);
    EXPECT(kinds[0] == 2 && kinds[1] == 7 && widths[0] == 0 && heights[1] == 0, 1);
    EXPECT(zq7_event(ZQ7_EVENT_START, kinds, widths, heights), 0);
    EXPECT(zq7_phase(), 4);

    // A stopped game answers no more events, but a new start replaces it.
    EXPECT(zq7_start(1, 1, "SM-T230NU", 1), 0);
    EXPECT(zq7_event(ZQ7_EVENT_START, kinds, widths, heights), 1);
    EXPECT(widths[0], 960);
    zq7_stop();
    EXPECT(zq7_started(), 0);
}

void test_touches(void) {
    // Needs more than 32 bits. Cut to 32 it would be 0, and the move of finger 0 below would
    // wrongly be accepted.
    const uint64_t id = (uint64_t)1 << 40;
    float x = 0, y = 0;
    EXPECT(zq7_touch(id, 0, &x, &y, 5, 6, 1), -1);
    EXPECT(zq7_touch(id, 256, &x, &y, 5, 6, 1), -2);

    zq7_start(800, 600, NULL, 1);
    EXPECT(zq7_touch(id, ZQ7_TOUCH_BEGAN, &x, &y, 5, 6, 1), 1);
    EXPECT(zq7_touch(0, ZQ7_TOUCH_MOVED, &x, &y, 5, 6, 1), 0);
    EXPECT(zq7_touches_live(), 1);
    EXPECT(x == 0 && y == 0, 1);
    // 2 means a tap, and x and y then hold the place of the tap instead of the movement, which
    // would be 2 and 2.
    EXPECT(zq7_touch(id, ZQ7_TOUCH_ENDED, &x, &y, 7, 8, 1.1), 2);
    EXPECT(x == 7 && y == 8, 1);

    zq7_touch(id, ZQ7_TOUCH_BEGAN, NULL, NULL, 5, 6, 2);
    EXPECT(zq7_touch_sunk(5, 6), 0);
    EXPECT(zq7_touch(id, ZQ7_TOUCH_ENDED, NULL, NULL, 5, 6, 2), 1);
}

void test_keyboard(void) {
    // No text, a sequence cut short, an overlong form, a surrogate, and a code point above
    // U+10FFFF: none of the last four is valid UTF-8.
    const char* const bad_texts[] = {NULL, "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"};
    for (size_t index = 0; index < sizeof bad_texts / sizeof *bad_texts; ++index) {
        EXPECT(zq7_keyboard_typed(bad_texts[index], 0, 0), -2);
    }
    EXPECT(zq7_keyboard_typed("a", 0, 0), -1);

    zq7_start(800, 600, NULL, 1);
    EXPECT(zq7_keyboard_typed("a", 0, 0), 0);
    EXPECT(zq7_keyboard_focus(7), 0);
    // Refused text changes nothing, so the keyboard stays up despite the return.
    EXPECT(zq7_keyboard_typed("\xC3", 1, 0), -2);
    EXPECT(zq7_keyboard_up(), 1);
    EXPECT(zq7_keyboard_typed("h\xC3\xA9", 0, -5), 1);
    // Any nonzero value counts as return, even one whose low 8 bits are 0.
    EXPECT(zq7_keyboard_typed("hello", 256, 0), 2);
    EXPECT(zq7_keyboard_up(), 0);
    EXPECT(zq7_keyboard_typed("Netstats", 1, 0), 3);
}
