/*
 * Turns queued notes, the frame clock and tree changes into signals, passing instances as handles
 * with a game script's identity. `flush_changed` drains what `note_event` and `note_changed`
 * collected, while the other methods fire directly through `signals_`.
 */
#include <cmath>

#include "script/bridge/handle.h"
#include "script/core/runtime.h"

namespace script::runtime {
namespace {

/// An instance as the argument of an engine event.
bridge::Handle argument(Runtime& runtime, dod::Id id) {
    return bridge::handle(runtime, id, security::Identity::GameScript);
}

}  // namespace

void Runtime::flush_changed(Context context) {
    // Emptying each queue before its loop lets a firing note more without disturbing the
    // iteration; an event noted meanwhile waits for the next flush.
    for (const EventNote& note : std::exchange(events_, {})) {
        signals_.fire(context, note.id, note.event, argument(*this, note.other));
    }
    for (const ChangeNote& note : std::exchange(changed_, {}))
        fire_property_changed(context, note.id, note.property);
}

void Runtime::pulse(Context context, double now) {
    const std::optional<dod::Id> service = dom_->find_class("RunService"_name);
    if (!service) return;
    // The scheduler's clock still shows the last step, so this must run before `step(now)`: 10.00
    // then 10.02 gives 0.02, but after the step it would give 0. A clock that runs backwards also
    // gives 0.
    const double elapsed = std::fmax(now - scheduler_->now(), 0.0);
    signals_.fire(context, *service, "RenderStepped"_name, elapsed);
    signals_.fire(context, *service, "Stepped"_name, now, elapsed);
    signals_.fire(context, *service, "Heartbeat"_name, elapsed);
}

void Runtime::fire_child_added(Context context, dod::Id parent, dod::Id child) {
    const Ref added(context, argument(*this, child));
    signals_.fire(context, parent, "ChildAdded"_name, added);
    for (std::optional<dod::Id> above = parent; above; above = dom_->get(*above).parent) {
        signals_.fire(context, *above, "DescendantAdded"_name, added);
    }
}

void Runtime::fire_player_added(Context context, dod::Id players, dod::Id player) {
    signals_.fire(context, players, "PlayerAdded"_name, argument(*this, player));
}

void Runtime::fire_touch(Context context, dod::Id part, dod::Id other) {
    signals_.fire(context, part, "Touched"_name, argument(*this, other));
}

}  // namespace script::runtime
