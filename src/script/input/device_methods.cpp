/*
 * Answers the questions scripts ask about input devices, key names and the platform, gathered in
 * one table for `device_methods`. The platform comes from the host and the mouse location from the
 * screen size; the key methods work from their argument, and the rest give constant answers.
 */
#include <fmt/format.h>

#include "base/text.h"
#include "script/bridge/family.h"
#include "script/bridge/key_name.h"

namespace script::bridge {
namespace {

const enums::Item* get_last_input_type(const Handle&) {
    return enums::item_named("UserInputType", "Keyboard");
}

// The host's platform name is first turned into an enum number so that an unknown name can fall
// back to 0; the number then selects the item.
const enums::Item* get_platform(const Handle& self) {
    const std::uint32_t number = enums::value_of("Platform", self.runtime().host().platform()).value_or(0);
    return enums::item_numbered("Platform", number);
}

std::string get_string_for_key_code(const Handle&, Value key) {
    return key_name(key).value_or("");
}

// A value without a key name answers an empty text and no path. The name is lower-cased, so a key
// named ButtonA ends in "buttona.png".
std::string get_image_for_key_code(const Handle&, Value key) {
    const std::string name = TRY_OR("", key_name(key));
    return fmt::format("zavaveza://textures/ui/Controls/{}.png", base::to_lower(name));
}

// Always the middle of the screen: 1920 by 1080 gives (960, 540).
dod::types::Vector2 get_mouse_location(const Handle& self) {
    const dod::types::Vector2 screen = self.runtime().screen();
    return {screen.x * 0.5f, screen.y * 0.5f};
}

// None of these follows the devices: scripts learn of input through the events of UserInputService alone.
constexpr Method kMethods[] = {
    {"GetLastInputType", bind<get_last_input_type>},
    {"GetPlatform", bind<get_platform>},
    {"GetStringForKeyCode", bind<get_string_for_key_code>},
    {"GetImageForKeyCode", bind<get_image_for_key_code>},
    {"GetMouseLocation", bind<get_mouse_location>},
    {"IsTenFootInterface", bind<fixed<false>>},
    {"IsFriendsWith", bind<fixed<false>>},
    {"GetGamepadConnected", bind<fixed<false>>},
    {"IsNavigationGamepad", bind<fixed<false>>},
    {"GamepadSupports", bind<fixed<false>>},
    {"IsKeyDown", bind<fixed<false>>},
    {"IsMouseButtonPressed", bind<fixed<false>>},
    {"IsMotorSupported", bind<fixed<false>>},
    {"IsVibrationSupported", bind<fixed<false>>},
    {"GetFailedRequests", bind<empty_table>},
    {"GetConnectedGamepads", bind<empty_table>},
    {"GetNavigationGamepads", bind<empty_table>},
};

}  // namespace

Family device_methods() {
    return kMethods;
}

}  // namespace script::bridge
