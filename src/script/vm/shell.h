#pragma once

#include <vector>

#include "mobile/lifecycle.h"
#include "script/vm/vm.h"

namespace script::shell {

/// Passes the lifecycle of a phone application on to the scripts of a place.
struct Shell {
    /// Resizes the screen, frees memory or asks to leave as the event demands, and answers the lifecycle's
    /// actions for the caller to act on too.
    std::vector<mobile::lifecycle::Action> handle(const vm::Vm& vm, runtime::Runtime& runtime,
                                                  mobile::lifecycle::Event event);

    /// Tells scripts whether the device has a touch screen.
    static void touch_device(dod::dom::Dom& dom, bool has_touch);

    mobile::lifecycle::Lifecycle lifecycle;
    /// Whether the place should be drawing.
    bool active = false;
};

}  // namespace script::shell
