/*
 * Passes the reports of fingers through a tracker, which works out movement and taps, and fires
 * what follows from them: the touch event first, then the tap, then a mouse click. While it is
 * switched off, reports are dropped before the tracker sees them.
 */
#include "script/input/touchscreen.h"

#include "script/input/gestures.h"
#include "script/input/input.h"
#include "script/input/service.h"

namespace script::touchscreen {
namespace {

using input::Event;
using input::State;
using mobile::touch::Phase;

State state_of(Phase phase) {
    // Whatever neither begins nor moves ends the touch, a cancelled one included.
    return phase == Phase::Began ? State::Begin : phase == Phase::Moved ? State::Change : State::End;
}

}  // namespace

void Touchscreen::event(Context context, const Touch& touch) {
    if (!on_) return;
    const auto tracked =
        tracker_.event(touch.id, touch.phase, {touch.position.x, touch.position.y}, touch.time);
    // Without an answer from the tracker there is no movement to report, so nothing is fired.
    if (!tracked) return;

    const input::Vector2 movement{tracked->delta.x, tracked->delta.y};
    input::fire_touch(context, Event::touch(state_of(touch.phase), touch.position, movement), touch.sunk);
    if (!tracked->tap) return;
    input::fire_tap(context, touch.position, touch.sunk);
    if (!touch.sunk) tool_click(context, touch.position);
}

void Touchscreen::turn_on(dod::dom::Dom& dom, bool on) {
    on_ = on;
    input::touch_enabled(dom, on);
}

void Touchscreen::tool_click(Context context, dod::types::Vector2 point) {
    // The press has to come before its release, both at the same point.
    for (const State state : {State::Begin, State::End}) {
        input::fire(context, Event::mouse_button(state, "MouseButton1", point));
    }
}

}  // namespace script::touchscreen
