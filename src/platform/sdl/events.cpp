/*
 * Turns SDL's native events into the program's own. `translate` picks a helper by the event's
 * type, and the helper appends what it makes to the caller's vector, or nothing if the program has
 * no use for it. The order of that vector matters, because typed text is joined to the key press
 * just before it.
 */
#include "platform/sdl/events.h"

#include <SDL.h>

#include "platform/sdl/keys.h"

namespace platform::sdl {
namespace {

using Events = std::vector<event::Any>;

void add_key(const SDL_KeyboardEvent& key, Events& events) {
    // The scancode names the key's place on the keyboard, whatever the layout. A key without a
    // code in the program's table is dropped.
    if (const auto code = key_code(key.keysym.scancode)) {
        events.emplace_back(event::Key{*code, key.state == SDL_PRESSED, key.repeat != 0});
    }
}

// Kept with its key, the "/" that opens the chat is used up with it rather than typed into the box.
void add_text(const SDL_TextInputEvent& typed, Events& events) {
    // SDL queues a key press and then its text, so the press is normally the last event in the
    // vector. A release or another kind of event there does not take the text.
    auto* key = events.empty() ? nullptr : std::get_if<event::Key>(&events.back());
    if (key != nullptr && key->pressed) {
        key->text += typed.text;
    } else {
        // Text with no press right before it, as an input method may send, becomes a press of its
        // own. Its key code is left at the default.
        events.emplace_back(event::Key{.pressed = true, .repeat = true, .text = typed.text});
    }
}

void add_motion(const SDL_MouseMotionEvent& motion, const WindowState& window, Events& events) {
    // A locked cursor has no position worth telling, so just the relative motion below is passed
    // on.
    if (!window.cursor_locked) {
        events.emplace_back(event::CursorMoved{static_cast<float>(motion.x) * window.scale_factor,
                                               static_cast<float>(motion.y) * window.scale_factor});
    }
    // Both steps can be zero when SDL reports a position without movement; no raw motion is added
    // then.
    if (motion.xrel != 0 || motion.yrel != 0) {
        events.emplace_back(
            event::RawMotion{static_cast<float>(motion.xrel), static_cast<float>(motion.yrel)});
    }
}

// Serves press and release alike; the event's state tells which it was.
void add_button(const SDL_MouseButtonEvent& click, Events& events) {
    const auto add = [&](event::Button button) {
        events.emplace_back(event::MouseButton{button, click.state == SDL_PRESSED});
    };
    switch (click.button) {
        case SDL_BUTTON_LEFT: return add(event::Button::Left);
        case SDL_BUTTON_RIGHT: return add(event::Button::Right);
        case SDL_BUTTON_MIDDLE: return add(event::Button::Middle);
        // Further buttons, such as those on the side of a mouse, are ignored.
        default: return;
    }
}

// The precise value keeps parts of a line, so a smooth turn of 0.25 is not lost as it would be in
// SDL's whole-number field.
void add_wheel(const SDL_MouseWheelEvent& wheel, Events& events) {
    // A sideways turn has no line count of its own, and as zero lines it would scroll up.
    if (wheel.preciseY != 0) events.emplace_back(event::Wheel{wheel.preciseY});
}

void add_touch(const SDL_TouchFingerEvent& finger, event::TouchPhase phase, const WindowState& window,
               Events& events) {
    // A trackpad's fingers are not on the screen; they already move the pointer.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    // Both indirect kinds are left out; a device whose type SDL does not know still passes as a
    // touch.
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
    events.emplace_back(event::Touch{
        .id = static_cast<std::uint64_t>(finger.fingerId),
        .phase = phase,
        .x = finger.x * static_cast<float>(window.size.width) / window.scale_factor,
        .y = finger.y * static_cast<float>(window.size.height) / window.scale_factor,
    });
}

}  // namespace

// Appends and never clears, so one vector can gather a whole round of events. `window` should
// describe the window as it is now, because motion and touch are worked out from it.
void translate(const SDL_Event& native, const WindowState& window, Events& events) {
    switch (native.type) {
        // SDL also sends this when the last window is closed.
        case SDL_QUIT: return events.push_back(event::CloseRequested{});
        case SDL_KEYDOWN:
        case SDL_KEYUP: return add_key(native.key, events);
        case SDL_TEXTINPUT: return add_text(native.text, events);
        case SDL_MOUSEMOTION: return add_motion(native.motion, window, events);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return add_button(native.button, events);
        case SDL_MOUSEWHEEL: return add_wheel(native.wheel, events);
        // The three finger events share one SDL struct, so the phase is handed over here.
        case SDL_FINGERDOWN: return add_touch(native.tfinger, event::TouchPhase::Started, window, events);
        case SDL_FINGERMOTION: return add_touch(native.tfinger, event::TouchPhase::Moved, window, events);
        case SDL_FINGERUP: return add_touch(native.tfinger, event::TouchPhase::Ended, window, events);
        // Other events, among them SDL's own window events, leave the vector as it was.
        default: return;
    }
}

}  // namespace platform::sdl
