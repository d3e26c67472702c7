#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dod/payloads.h"

namespace script::input {

using dod::types::Vector2;
using dod::types::Vector3;

/// How far an input has come. The numbers are those of Enum.UserInputState.
enum class State : std::uint8_t { Begin, Change, End };

/// One input of the host. Points are in window coordinates.
struct Event {
    /// The name of an Enum.UserInputType item.
    std::string user_input_type;
    /// The name of an Enum.KeyCode item; "Unknown" for all but keys and gamepad controls.
    std::string key_code;
    /// Z carries the wheel's amount.
    Vector3 position;
    /// The movement since the last event of the same kind.
    Vector3 delta;
    State state = State::Begin;

    /// A key of the keyboard.
    static Event key(State state, std::string_view key_code);

    /// `button` is "MouseButton1", "MouseButton2" or "MouseButton3".
    static Event mouse_button(State state, std::string_view button, Vector2 point);

    /// The pointer has come to `point`.
    static Event mouse_move(Vector2 point, Vector2 movement);

    /// The wheel has turned by `amount` lines.
    static Event wheel(Vector2 point, float amount);

    /// One finger.
    static Event touch(State state, Vector2 point, Vector2 movement);

    /// A button, trigger or stick of a pad such as "Gamepad1".
    static Event gamepad(State state, std::string_view pad, std::string_view key_code, Vector3 position);

    bool operator==(const Event&) const = default;
};

/// The key code of an event that has none.
inline constexpr std::string_view kNoKey = "Unknown";

}  // namespace script::input
