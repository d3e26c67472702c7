#pragma once

#include <optional>

#include "platform/key_code.h"

namespace platform::sdl {

/// The key of an SDL scancode; none when the system could not tell which key it was.
std::optional<KeyCode> key_code(int scancode);

}  // namespace platform::sdl
