#pragma once

#include <string_view>

#include "script/bridge/member.h"

namespace script::bridge {

/// How to work out a member that comes before all events, properties and children; null for any other key.
Computed computed_member(std::string_view class_name, std::string_view key);

}  // namespace script::bridge
