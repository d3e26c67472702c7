#pragma once

#include "mobile/gesture.h"
#include "mobile/keyboard.h"
#include "mobile/lifecycle.h"
#include "mobile/touch.h"
#include "native/slot.h"

namespace zq7 {

/// The engine's view of a host shell.
struct App {
    mobile::touch::Tracker touches;
    mobile::keyboard::Keyboard keyboard;
    mobile::lifecycle::Lifecycle lifecycle;
    mobile::gesture::Gestures gestures;
};

/// Where the `App` lives between `zq7_start` and `zq7_stop`.
Slot<App>& slot();

}  // namespace zq7
