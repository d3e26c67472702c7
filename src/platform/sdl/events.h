#pragma once

#include <vector>

#include "platform/window.h"
#include "platform/window_event.h"

union SDL_Event;

namespace platform::sdl {

/// What is needed of the window to read its events.
struct WindowState {
    PixelSize size;
    float scale_factor = 1;
    bool cursor_locked = false;
};

/// Appends what one of SDL's input events means, if anything. Text joins the key press that ends `events`.
void translate(const SDL_Event& native, const WindowState& window, std::vector<event::Any>& events);

}  // namespace platform::sdl
