/*
 * Sorts gamepad inputs by name, turns their positions into states and seats pads in four slots.
 * The same name tests steer the state and the snapped pressure, so an on-or-off input at 0.3 is
 * pressed in one and 1 in the other. A slot that holds an id is taken and an empty one is free.
 */
#include "mobile/gamepad.h"

#include <algorithm>

namespace mobile::gamepad {
namespace {

bool is_on_or_off(std::string_view name) {
    // Triggers share the "Button" prefix and are left out here, so that their partial pressures
    // survive.
    return is_dpad(name) || (name.starts_with("Button") && !is_trigger(name));
}

}  // namespace

bool is_dpad(std::string_view name) {
    return name == "DPadUp" || name == "DPadDown" || name == "DPadLeft" || name == "DPadRight";
}

bool is_trigger(std::string_view name) {
    return name == "ButtonL2" || name == "ButtonR2";
}

bool is_thumbstick(std::string_view name) {
    return name == "Thumbstick1" || name == "Thumbstick2";
}

std::optional<std::string_view> opposite_dpad(std::string_view name) {
    if (name == "DPadRight") return "DPadLeft";
    if (name == "DPadUp") return "DPadDown";
    return std::nullopt;
}

InputState button_state(std::string_view name, Position position) {
    // There is no dead zone: an x of 0.01 already counts as moved.
    if (is_thumbstick(name)) return position == Position{} ? InputState::Released : InputState::Moved;
    if (is_trigger(name)) {
        if (position.z >= 1) return InputState::Pressed;
        return position.z <= 0 ? InputState::Released : InputState::Moved;
    }
    if (is_on_or_off(name)) return position.z > 0 ? InputState::Pressed : InputState::Released;
    return InputState::Unknown;
}

Position snap_button_pressure(std::string_view name, Position position) {
    if (is_on_or_off(name)) position.z = position.z > 0 ? 1 : 0;
    return position;
}

std::optional<std::size_t> Pads::connect(std::uint32_t id) {
    // Looking for the id first keeps a pad that connects twice in its one slot.
    const auto slot = slot_of(id).or_else([this] { return first(std::nullopt); });
    if (slot) slots_[*slot] = id;
    return slot;
}

std::optional<std::size_t> Pads::disconnect(std::uint32_t id) {
    const auto slot = slot_of(id);
    // The other pads stay where they are: with slot 0 freed, the pad in slot 1 is still Gamepad2.
    if (slot) slots_[*slot].reset();
    return slot;
}

std::optional<std::size_t> Pads::slot_of(std::uint32_t id) const {
    return first(id);
}

std::optional<std::string> Pads::name_of(std::uint32_t id) const {
    return slot_of(id).transform([](std::size_t slot) { return "Gamepad" + std::to_string(slot + 1); });
}

std::size_t Pads::connected() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(slots_, [](Slot slot) { return slot.has_value(); }));
}

std::optional<std::size_t> Pads::first(Slot wanted) const {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        // An empty `wanted` equals an empty slot, so one search finds both a pad and a free place.
        if (slots_[slot] == wanted) return slot;
    }
    return std::nullopt;
}

}  // namespace mobile::gamepad
