#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

#include "dod/dom.h"
#include "script/binding/ref.h"
#include "script/core/easing.h"

namespace script::tween {

/// Where a tween stands at some time.
struct Progress {
    dod::types::UDim2 value;
    bool finished;
};

/// One property of one instance on its way to a goal.
struct Running {
    dod::Id instance = 0;
    dod::Name property;
    /// Whether the property is a number, which then travels as the X scale.
    bool scalar = false;
    dod::types::UDim2 start, goal;
    /// In seconds, on the scheduler's clock.
    double started = 0;
    /// In seconds, and not negative.
    float duration = 0;
    Style style = Style::Linear;
    Direction direction = Direction::In;
    /// Due when the tween reaches its goal; never called if another tween replaces it.
    std::optional<Function> callback;

    Progress at(double now) const;
};

/// The running tweens of a place: at most one for each property of an instance, in the order of their starts.
class Tweens {
public:
    /// Writes nothing yet. False when the property already has a tween and `replace` is not set.
    bool start(Running tween, bool replace);

    /// Stores each tween's value, silently, and answers the callbacks of those that finished. Runs no script.
    std::vector<Function> step(dod::dom::Dom& dom, double now);

    /// Drops the callbacks of a state that is about to close. Its tweens run on.
    void forget_state(const binding::State& state);

private:
    std::list<Running> running_;
    std::unordered_map<std::uint64_t, std::list<Running>::iterator> by_target_;
};

/// Calls each callback, in the state that it came from, with Enum.TweenStatus.Completed. A failure goes to
/// standard error. Not to be called from inside a script.
void report_completed(const std::vector<Function>& callbacks);

}  // namespace script::tween
