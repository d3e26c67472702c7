/*
 * Builds the host's input events, one factory for each kind of input. Mouse and touch events share
 * `pointer_event`, while keys and gamepad controls fill in their own key code.
 */
#include "script/input/event.h"

namespace script::input {
namespace {

// The wheel's amount goes into z of both position and delta: a turn of -1 at (10, 20) gives
// position (10, 20, -1) and delta (0, 0, -1).
Event pointer_event(std::string_view type, State state, Vector2 point, Vector2 movement, float wheel = 0) {
    return {std::string(type),
            std::string(kNoKey),
            {point.x, point.y, wheel},
            {movement.x, movement.y, wheel},
            state};
}

}  // namespace

Event Event::key(State state, std::string_view key_code) {
    return {"Keyboard", std::string(key_code), {}, {}, state};
}

Event Event::mouse_button(State state, std::string_view button, Vector2 point) {
    return pointer_event(button, state, point, {});
}

Event Event::mouse_move(Vector2 point, Vector2 movement) {
    return pointer_event("MouseMovement", State::Change, point, movement);
}

Event Event::wheel(Vector2 point, float amount) {
    return pointer_event("MouseWheel", State::Change, point, {}, amount);
}

Event Event::touch(State state, Vector2 point, Vector2 movement) {
    return pointer_event("Touch", state, point, movement);
}

// The position is taken as given, and the delta is left at its default.
Event Event::gamepad(State state, std::string_view pad, std::string_view key_code, Vector3 position) {
    return {std::string(pad), std::string(key_code), position, {}, state};
}

}  // namespace script::input
