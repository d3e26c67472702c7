/*
 * Four threads call the engine and the voice functions at once, so that clashes between calls can
 * show. They draw round numbers from one shared counter, and remainders of that number choose the
 * arguments and the moments to start and stop. The checks accept ranges of state, because another
 * thread may change it between two calls.
 */
#include <pthread.h>
#include <sched.h>
#include <stdatomic.h>
#include <stddef.h>

#include "host.h"
#include "zq7_android.h"

enum { kThreads = 4, kRounds = 20000 };

static atomic_uint rounds;

// Stops fall on multiples of 97 and starts on multiples of 31, so calls meet both a running and a
// stopped engine: round 62 starts it, 97 stops it, 124 starts it again.
static void call_engine(uint32_t round) {
    int32_t kinds[4], widths[4], heights[4];
    float x, y;
    if (round % 97 == 0) zq7_stop();
    if (round % 31 == 0) zq7_start(800, 600, "a device whose name is long enough for the heap", 2);
    zq7_resize(640, 480, 1);
    zq7_event(round % 8, kinds, widths, heights);
    zq7_touch(round % 5, round % 3, &x, &y, 1, 2, 0);
    zq7_touch_sunk(1, 2);
    zq7_keyboard_focus(round);
    zq7_keyboard_typed("text", round % 2, 1);
    zq7_keyboard_release();
    Java_com_brasmoor_zq7_InputListener_nativePassTapGesture(NULL, NULL, 1, 2);
    EXPECT(zq7_started() <= 1 && zq7_phase() <= 4 && zq7_touches_live() <= 5 && zq7_keyboard_up() <= 1, 1);
}

static void call_voice(uint32_t round) {
    int16_t samples[kFrameSamples] = {30000};
    uint8_t bytes[kFrameBytes] = {0};
    // Needs a value beforehand: a capture that sends nothing leaves it unwritten, and it is passed
    // on below.
    uint32_t counter = round;
    if (round % 89 == 0) zq7_voice_stop();
    if (round % 29 == 0) zq7_voice_start();
    zq7_voice_set_muted(0);
    zq7_voice_push_to_talk(round % 7 == 0);
    zq7_voice_hold(round % 2);
    zq7_voice_capture(samples, kFrameSamples, bytes, kFrameBytes, &counter);
    zq7_voice_incoming(round % 3, counter, 255, bytes, kFrameBytes);
    zq7_voice_mix(samples, kFrameSamples);
    zq7_voice_forget(round % 11);
    EXPECT(zq7_voice_started() <= 1 && zq7_voice_toggle_mute() <= 1 && zq7_voice_talking() <= 1, 1);
}

static void* call_forever(void* unused) {
    for (;;) {
        // Relaxed, so that the count orders nothing and hides no race.
        const uint32_t round = atomic_fetch_add_explicit(&rounds, 1, memory_order_relaxed);
        call_engine(round);
        call_voice(round);
    }
    return unused;
}

// The threads are never joined: they go on calling while the process exits.
void test_threads(void) {
    // The wait below ends when 20000 rounds are claimed, though the last may still be running.
    for (int index = 0; index < kThreads; ++index) {
        pthread_t thread;
        EXPECT(pthread_create(&thread, NULL, call_forever, NULL), 0);
        pthread_detach(thread);
    }
    while (atomic_load_explicit(&rounds, memory_order_relaxed) < kRounds) sched_yield();
}
