#include <stddef.h>

#include "host.h"
#include "zq7_android.h"

#define VIEW(method) Java_com_brasmoor_zq7_ActivityGlView_native##method
#define LISTENER(method) Java_com_brasmoor_zq7_InputListener_native##method

/// This host's Java string.
typedef struct {
    const char* characters;
    int reads;
    int releases;
} String;

static const char* get_characters(Zq7JavaEnv* env, Zq7JavaRef reference, uint8_t* is_copy) {
    (void)env, (void)is_copy;
    String* string = reference;
    ++string->reads;
    return string->characters;
}

static void release_characters(Zq7JavaEnv* env, Zq7JavaRef reference, const char* characters) {
    (void)env;
    String* string = reference;
    // The library has to give back the very pointer it was handed.
    EXPECT(characters == string->characters, 1);
    ++string->releases;
}

// JNI keeps GetStringUTFChars at index 169 and ReleaseStringUTFChars at 170. The entries before
// them are null, so the library may call no other function of the table here.
static void (*const kFunctions[])(void) = {
    [169] = (void (*)(void))get_characters,
    [170] = (void (*)(void))release_characters,
};
static Zq7JavaEnv env = kFunctions;

/// The logical width of a game started on an 800 by 600 surface, which tells what name the device got.
static int32_t width_on(Zq7JavaEnv* java, String* device) {
    int32_t kinds[4], widths[4];
    VIEW(StartGame)(java, NULL, device, 800, 600, 2);
    // Losing the graphics and getting them back makes the game answer with a single action, whose
    // width shows the logical size.
    VIEW(ShutDownGraphics)(java, NULL);
    EXPECT(zq7_event(ZQ7_EVENT_GRAPHICS_READY, kinds, widths, NULL), 1);
    return widths[0];
}

static void check_strings(void) {
    String fixed_size = {"SM-T230NU", 0, 0}, with_nul = {"SM-T230NU\xC0\x80", 0, 0},
           unreadable = {NULL, 0, 0};
    // The known device has a fixed width of 960; without its name, 800 / 2 = 400 remains.
    EXPECT(width_on(&env, &fixed_size), 960);
    EXPECT(width_on(NULL, &fixed_size), 400);
    EXPECT(width_on(&env, NULL), 400);
    // C0 80 is how Java's modified UTF-8 writes a NUL inside a string. The name must not be cut
    // there, or it would match the known device.
    EXPECT(width_on(&env, &with_nul), 400);
    EXPECT(width_on(&env, &unreadable), 400);
    // One read although the string was passed twice, as there was no environment the second time.
    // Where reading gave NULL there is nothing to release.
    EXPECT(fixed_size.reads == 1 && fixed_size.releases == 1 && unreadable.releases == 0, 1);
}

static void check_input(void) {
    String not_utf8 = {"a\xFF", 0, 0};
    zq7_keyboard_focus(1);
    VIEW(PassText)(&env, NULL, NULL, &not_utf8, 0, 1);
    EXPECT(zq7_keyboard_up(), 1);
    // Return closes the keyboard even when the text is not valid UTF-8.
    VIEW(PassText)(&env, NULL, NULL, &not_utf8, 1, 0);
    EXPECT(zq7_keyboard_up(), 0);
    zq7_keyboard_focus(1);
    VIEW(ReleaseFocus)(&env, NULL);
    EXPECT(zq7_keyboard_up(), 0);

    // 256 must not be cut to 8 bits, where it would become 0 and begin a touch.
    LISTENER(PassInput)(&env, NULL, 3, 10, 20, 256);
    EXPECT(zq7_touches_live(), 0);
    LISTENER(PassInput)(&env, NULL, 3, 10, 20, 0);
    zq7_touch_sunk(10, 20);
    // 1 means accepted without a tap, because the touch began at the sunk point.
    EXPECT(zq7_touch(3, ZQ7_TOUCH_ENDED, NULL, NULL, 10, 20, 0), 1);
    LISTENER(PassTapGesture)(&env, NULL, 1, 2);
    LISTENER(PassPinchGesture)(&env, NULL, 0, 1, 2, 3, 4, 5, 6);
}

void test_android(void) {
    String text = {"", 0, 0};
    EXPECT(VIEW(Version)(&env, NULL), 2);
    // Has to come before check_input, which needs a started game.
    check_strings();
    check_input();

    VIEW(OnLowMemory)(&env, NULL);
    VIEW(HandleBackPressed)(&env, NULL);
    // Neither low memory nor the back button changes the phase.
    EXPECT(zq7_phase(), 1);
    VIEW(ShutDownGraphics)(&env, NULL);
    EXPECT(zq7_phase(), 3);
    VIEW(StartUpGraphics)(&env, NULL, NULL, &text, 640, 480, 1);
    EXPECT(zq7_phase(), 1);
    EXPECT(text.releases, 1);
    VIEW(StopGame)(&env, NULL);
    EXPECT(zq7_started(), 0);
}
