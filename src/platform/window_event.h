#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/key_code.h"

/// What the user and the system tell a window.
namespace platform::event {

/// The window has a new size, in physical pixels.
struct Resized {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    bool operator==(const Resized&) const = default;
};

/// The window has a new number of physical pixels to a GUI unit.
struct ScaleFactorChanged {
    float factor = 1;

    bool operator==(const ScaleFactorChanged&) const = default;
};

/// The close button, SIGINT or SIGTERM.
struct CloseRequested {
    bool operator==(const CloseRequested&) const = default;
};

/// A key went down or up. Text that no key produced, as from an input method, is a repeat of `Other`.
struct Key {
    KeyCode code = KeyCode::Other;
    bool pressed = false;
    bool repeat = false;
    /// What the press typed, as UTF-8; always empty while text input is off.
    std::string text{};

    bool operator==(const Key&) const = default;
};

/// The pointer is at a new position, in physical pixels from the top left corner.
struct CursorMoved {
    float x = 0;
    float y = 0;

    bool operator==(const CursorMoved&) const = default;
};

/// The mouse moved by this much in its own units, even if the pointer is locked or held at an edge.
struct RawMotion {
    float dx = 0;
    float dy = 0;

    bool operator==(const RawMotion&) const = default;
};

/// The mouse buttons that are reported.
enum class Button : std::uint8_t { Left, Right, Middle };

/// A mouse button went down or up.
struct MouseButton {
    Button button = Button::Left;
    bool pressed = false;

    bool operator==(const MouseButton&) const = default;
};

/// The wheel turned by this many lines; positive is away from the user.
struct Wheel {
    float lines = 0;

    bool operator==(const Wheel&) const = default;
};

/// Where a finger is in its touch. One that the system cancels has `Ended`.
enum class TouchPhase : std::uint8_t { Started, Moved, Ended };

/// A finger on the screen. Unlike the pointer's, its position is already in GUI units.
struct Touch {
    std::uint64_t id = 0;
    TouchPhase phase = TouchPhase::Started;
    float x = 0;
    float y = 0;

    bool operator==(const Touch&) const = default;
};

/// Any one of the kinds above.
using Any = std::variant<Resized, ScaleFactorChanged, CloseRequested, Key, CursorMoved, RawMotion,
                         MouseButton, Wheel, Touch>;

}  // namespace platform::event
