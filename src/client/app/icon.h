#pragma once

#include "platform/window.h"

namespace client {

/// The program's icon, 256 pixels square: a white T on a blue tile.
platform::Icon window_icon();

}  // namespace client
