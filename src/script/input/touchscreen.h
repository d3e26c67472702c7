#pragma once

#include <cstdint>

#include "dod/dom.h"
#include "mobile/touch.h"
#include "script/binding/context.h"

namespace script::touchscreen {

/// What the host reports of one finger. A cancelled touch counts as ended.
struct Touch {
    std::uint64_t id = 0;
    /// In window coordinates.
    dod::types::Vector2 position;
    /// In seconds.
    double time = 0;
    mobile::touch::Phase phase = mobile::touch::Phase::Began;
    /// A GUI object that takes input lies under the finger.
    bool sunk = false;
};

/// Turns the host's touches into the touch events and taps of UserInputService. It starts switched on.
class Touchscreen {
public:
    /// Fires the touch's events. A tap also fires TouchTap and, unless it was sunk, a `tool_click`.
    void event(Context context, const Touch& touch);

    /// Switches it on or off, and tells scripts in TouchEnabled.
    void turn_on(dod::dom::Dom& dom, bool on);

    /// The GUI took the touch that began exactly at `point`, so it will not be a tap.
    void sunk(dod::types::Vector2 point) { tracker_.sunk({point.x, point.y}); }

    /// Delivers a press and a release of the left mouse button.
    static void tool_click(Context context, dod::types::Vector2 point);

private:
    mobile::touch::Tracker tracker_;
    bool on_ = true;
};

}  // namespace script::touchscreen
