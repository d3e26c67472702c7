/*
 * Checks the voice functions from one thread, first the way from samples to bytes and then the way
 * back. Both tests begin before the start, where calls return -1, and go on to bad arguments,
 * which return -2. The calls share hidden state, so their order matters.
 */
#include <stddef.h>
#include <string.h>

#include "host.h"
#include "zq7.h"

void test_capture(void) {
    int16_t loud[kFrameSamples], quiet[kFrameSamples] = {0};
    uint8_t out[kFrameBytes];
    uint32_t counter = 9;
    memset(loud, 0x20, sizeof loud);
    EXPECT(zq7_voice_capture(loud, 320, out, 160, &counter), -1);

    EXPECT(zq7_voice_start(), 0);
    EXPECT(zq7_voice_capture(loud, 320, out, 160, &counter), 0);
    /* Voice starts out muted, which is why the loud frame above gave 0 bytes. The toggle returns
       the new state. */
    EXPECT(zq7_voice_toggle_mute(), 0);
    EXPECT(zq7_voice_capture(quiet, 320, out, 160, &counter), 0);
    /* Nothing was sent yet, so the 9 still stands. The next frame uses up number 0 despite its
       NULL counter, and the one after it reports 1. */
    EXPECT(counter, 9);
    EXPECT(zq7_voice_capture(loud, 320, out, 160, NULL), 160);
    EXPECT(out[0], 0x77);
    EXPECT(zq7_voice_capture(loud, 320, out, INT32_MAX, &counter), 160);
    EXPECT(counter, 1);

    EXPECT(zq7_voice_capture(NULL, 320, out, 160, NULL), -2);
    EXPECT(zq7_voice_capture(loud, -320, out, 160, NULL), -2);
    EXPECT(zq7_voice_capture(loud, 320, NULL, 160, NULL), -2);
    EXPECT(zq7_voice_capture(loud, 320, out, 159, NULL), -2);
    EXPECT(zq7_voice_capture(loud, 320, out, -1, NULL), -2);
    EXPECT(zq7_voice_talking(), 1);
    /* The refused calls left talking at 1; this oversized length is accepted, sends nothing and
       ends it. */
    EXPECT(zq7_voice_capture(loud, INT32_MAX, out, 160, NULL), 0);
    EXPECT(zq7_voice_talking(), 0);

    EXPECT(zq7_voice_push_to_talk(1), 0);
    EXPECT(zq7_voice_hold(1), 0);
    EXPECT(zq7_voice_capture(quiet, 320, out, 160, NULL), 160);
    EXPECT(zq7_voice_hold(0), 0);
    EXPECT(zq7_voice_talking(), 0);
    /* The low byte of 256 is zero, so a cut to eight bits would read as unmuted. */
    EXPECT(zq7_voice_set_muted(256), 0);
    EXPECT(zq7_voice_muted(), 1);
    zq7_voice_stop();
    EXPECT(zq7_voice_muted(), -1);
}

void test_playback(void) {
    uint8_t rise_by_320[kFrameBytes];
    int16_t out[kFrameSamples];
    memset(rise_by_320, 0x11, sizeof rise_by_320);
    EXPECT(zq7_voice_incoming(1, 0, 255, rise_by_320, 160), -1);
    EXPECT(zq7_voice_mix(out, 320), -1);

    zq7_voice_start();
    EXPECT(zq7_voice_incoming(1, 9, 255, NULL, 160), -2);
    EXPECT(zq7_voice_incoming(1, 9, 255, rise_by_320, -1), -2);
    /* Volume 300 counts as 255. The repeat of counter 4 then returns 0. */
    EXPECT(zq7_voice_incoming(1, 4, 300, rise_by_320, INT32_MAX), 1);
    EXPECT(zq7_voice_incoming(1, 4, 300, rise_by_320, 160), 0);
    EXPECT(zq7_voice_incoming(2, 0, 51, rise_by_320, 160), 1);
    EXPECT(zq7_voice_incoming(3, 0, -255, rise_by_320, 160), 1);
    EXPECT(zq7_voice_incoming(4, 0, 255, rise_by_320, 160), 1);
    EXPECT(zq7_voice_forget(4), 0);

    EXPECT(zq7_voice_mix(NULL, 320), -2);
    EXPECT(zq7_voice_mix(out, 319), -2);
    EXPECT(zq7_voice_mix(out, -1), -2);
    EXPECT(zq7_voice_mix(out, 320), 320);
    /* Speaker 1 reaches 320, speaker 2 adds 320 * 51 / 255 = 64, speaker 3 has a negative volume
       and adds nothing, and speaker 4 was forgotten. */
    EXPECT(out[319], 320 + 64);
}
