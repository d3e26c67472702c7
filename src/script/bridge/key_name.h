#pragma once

#include <optional>
#include <string>

#include "script/binding/value.h"

namespace script::bridge {

/// The name that an argument gives: a string with invalid UTF-8 replaced, or the name of an item of any enum.
std::optional<std::string> key_name(Value value);

}  // namespace script::bridge
