#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Gamepad inputs, named as scripts name them in `Enum.KeyCode`.
namespace mobile::gamepad {

/// Where an input stands. For buttons and triggers `z` is the pressure.
struct Position {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Position&) const = default;
};

/// The state that an input's position amounts to.
enum class InputState : std::uint8_t { Pressed, Moved, Released, Unknown };

/// Whether `name` is one of the four D-pad directions.
bool is_dpad(std::string_view name);

/// Whether `name` is one of the two analogue triggers.
bool is_trigger(std::string_view name);

/// Whether `name` is one of the two thumbsticks.
bool is_thumbstick(std::string_view name);

/// The negative direction of the axis whose positive direction (right or up) is `name`.
std::optional<std::string_view> opposite_dpad(std::string_view name);

/// The state of the input `name` at `position`.
InputState button_state(std::string_view name, Position position);

/// The position to report: the pressure of an on-or-off input becomes exactly 0 or 1.
Position snap_button_pressure(std::string_view name, Position position);

/// Seats the connected gamepads in the slots Gamepad1 to Gamepad4.
class Pads {
public:
    /// The pad's slot, 0 to 3: the one it has, else the first free one. None when all are taken.
    std::optional<std::size_t> connect(std::uint32_t id);

    /// Frees the pad's slot and says which it was.
    std::optional<std::size_t> disconnect(std::uint32_t id);

    /// The slot of a connected pad.
    std::optional<std::size_t> slot_of(std::uint32_t id) const;

    /// The name that scripts know a connected pad by.
    std::optional<std::string> name_of(std::uint32_t id) const;

    /// The number of taken slots.
    std::size_t connected() const;

private:
    using Slot = std::optional<std::uint32_t>;

    std::optional<std::size_t> first(Slot wanted) const;

    std::array<Slot, 4> slots_;
};

}  // namespace mobile::gamepad
