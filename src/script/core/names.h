#pragma once

#include <optional>
#include <string_view>

#include "script/binding/context.h"
#include "script/binding/value.h"

/// What scripts are told about types.
namespace script::names {

/// Sets the global `typeof`.
void install_typeof(Context context);

/// The engine's name for a userdata: "Instance", "Vector3" and so on, or just "userdata".
std::string_view of(Value userdata);

/// The same name, with a text that lives for ever, if tweens can animate that number property.
std::optional<std::string_view> tweenable(std::string_view property);

}  // namespace script::names
