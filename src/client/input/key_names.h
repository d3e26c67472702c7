#pragma once

#include <string_view>

#include "platform/key_code.h"

namespace client {

/// The name of the Enum.KeyCode item that scripts are told for a key; "Unknown" for one without an item.
std::string_view key_name(platform::KeyCode code);

}  // namespace client
