// Preloaded into the client, it turns the window's mouse into a touch screen: the left button is a finger, so
// that a test taps with xdotool, and the mouse is otherwise not there, for a finger hovers over nothing.
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>

// The screen's device id, which no real device of the display has.
static const SDL_TouchID kScreen = 0x7a7;

static int (*real_peep_events)(SDL_Event*, int, SDL_eventaction, Uint32, Uint32);
static SDL_TouchDeviceType (*real_touch_device_type)(SDL_TouchID);

static void touch(SDL_Event* event, Uint32 type, Uint32 window_id, int x, int y) {
    int width = 1, height = 1;
    SDL_Window* window = SDL_GetWindowFromID(window_id);
    if (window) SDL_GetWindowSize(window, &width, &height);
    const Uint32 timestamp = event->common.timestamp;
    event->tfinger = (SDL_TouchFingerEvent){
        .type = type,
        .timestamp = timestamp,
        .touchId = kScreen,
        .fingerId = 1,
        .x = (float)x / (float)(width > 0 ? width : 1),
        .y = (float)y / (float)(height > 0 ? height : 1),
        .pressure = 1,
        .windowID = window_id,
    };
}

// Answers whether the event stays, as it is or as a finger's.
static int as_a_finger(SDL_Event* event) {
    switch (event->type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent button = event->button;
            if (button.button != SDL_BUTTON_LEFT) return 0;
            const Uint32 type = button.state == SDL_PRESSED ? SDL_FINGERDOWN : SDL_FINGERUP;
            touch(event, type, button.windowID, button.x, button.y);
            return 1;
        }
        case SDL_MOUSEMOTION: {
            const SDL_MouseMotionEvent motion = event->motion;
            if (!(motion.state & SDL_BUTTON_LMASK)) return 0;
            touch(event, SDL_FINGERMOTION, motion.windowID, motion.x, motion.y);
            return 1;
        }
        case SDL_MOUSEWHEEL: return 0;
        default: return 1;
    }
}

__attribute__((visibility("default"))) int SDL_PeepEvents(SDL_Event* events, int count,
                                                          SDL_eventaction action, Uint32 first, Uint32 last) {
    if (!real_peep_events) real_peep_events = dlsym(RTLD_NEXT, "SDL_PeepEvents");
    for (;;) {
        const int got = real_peep_events(events, count, action, first, last);
        if (action != SDL_GETEVENT || count != 1 || got != 1 || as_a_finger(events)) return got;
    }
}

__attribute__((visibility("default"))) SDL_TouchDeviceType SDL_GetTouchDeviceType(SDL_TouchID device) {
    if (device == kScreen) return SDL_TOUCH_DEVICE_DIRECT;
    if (!real_touch_device_type) real_touch_device_type = dlsym(RTLD_NEXT, "SDL_GetTouchDeviceType");
    return real_touch_device_type(device);
}
