#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "script/core/runtime.h"
#include "script/input/event.h"

/// Hands the host's input to scripts. Bound actions run at once, the handlers of events at the next step.
namespace script::input {

/// Offers a key to the bound actions, then fires InputBegan, InputChanged or InputEnded of UserInputService
/// with a new InputObject and whether an action took it.
void fire(Context context, const Event& event);

/// Presents a whole click of the left button to a GUI object, and queues its Verb.
void click(Context context, dod::Id object, Vector2 point);

/// Fires MouseLeave of the one GUI object, then MouseEnter of the other.
void hover(Context context, std::optional<dod::Id> entered, std::optional<dod::Id> left, Vector2 point);

/// Fires LogService's MessageOut for each line that the log still holds after the first `said` ever noted.
/// Answers the `said` of the next call.
std::uint64_t say_the_new_lines(Context context, std::uint64_t said);

/// Fires any event of an instance.
template <class... Types>
void fire_on(Context context, dod::Id instance, dod::Name event, const Types&... arguments) {
    context.runtime().signals().fire(context, instance, event, arguments...);
}

/// Fires an event with one text.
inline void fire_on_text(Context context, dod::Id instance, dod::Name event, std::string_view text) {
    fire_on(context, instance, event, text);
}

/// Fires an event without arguments.
inline void fire_on_instance(Context context, dod::Id instance, dod::Name event) {
    fire_on(context, instance, event);
}

}  // namespace script::input
