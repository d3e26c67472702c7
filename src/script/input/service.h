#pragma once

#include <string_view>

#include "script/bridge/handle.h"
#include "script/core/enum_values.h"
#include "script/input/event.h"

/// UserInputService, and the values in which it hands input to scripts.
namespace script::input {

/// The DataModel's UserInputService; made if there is none.
dod::Id service_of(dod::dom::Dom& dom);

/// Makes the event's InputObject in the service's "Inputs" folder, which keeps at least the latest 256.
dod::Id object_for(runtime::Runtime& runtime, dod::Id service, const Event& event);

/// The handle with which the service's events name an instance.
bridge::Handle reference_to(Context context, dod::Id id);

/// The item of that name; it has the number 0 when the enum lacks the name.
enums::EnumItem enum_value(std::string_view type, std::string_view name);

/// The state's Enum.UserInputState item.
enums::EnumItem state_item(State state);

/// InputBegan, InputChanged or InputEnded.
dod::Name input_event(State state);

/// Fires an event of the service; the handlers run at the next step.
template <class... Types>
void fire_on_service(Context context, dod::Name event, const Types&... arguments) {
    context.runtime().signals().fire(context, service_of(context.runtime().dom()), event, arguments...);
}

/// Each tells scripts, silently, whether there is such a device.
void accelerometer_enabled(dod::dom::Dom& dom, bool enabled);
void gyroscope_enabled(dod::dom::Dom& dom, bool enabled);
void touch_enabled(dod::dom::Dom& dom, bool enabled);
void gamepad_enabled(dod::dom::Dom& dom, bool enabled);

}  // namespace script::input
