/*
 * Moves properties towards their goals over time. The list holds the running tweens, and the map
 * finds the one that holds a given property of an instance; start and step change both together.
 * step writes the values and hands back the callbacks that are due, which report_completed then
 * calls as a separate stage.
 */
#include "script/core/tween.h"

#include <cmath>

#include "base/print.h"
#include "script/reflection/enums.h"

namespace script::tween {
namespace {

std::uint64_t target_of(const Running& tween) {
    // The property's index fills the high 32 bits and the instance the low ones: index 3 and
    // instance 7 give 3 * 2^32 + 7.
    return std::uint64_t{tween.property.index()} << 32 | tween.instance;
}

}  // namespace

Progress Running::at(double now) const {
    // A clock that reads earlier than the start counts as no time passed. A duration of 0 ends at
    // once on the next line, so the easing never sees it.
    const auto elapsed = static_cast<float>(std::fmax(now - started, 0.0));
    if (elapsed >= duration) return {goal, true};
    return {between(start, goal, factor(style, direction, elapsed, duration)), false};
}

bool Tweens::start(Running tween, bool replace) {
    // A new key gets an empty iterator here, which is filled in below once the tween is in the
    // list.
    const auto [entry, is_first] = by_target_.try_emplace(target_of(tween));
    if (!is_first) {
        if (!replace) return false;
        running_.erase(entry->second);
    }
    entry->second = running_.insert(running_.end(), std::move(tween));
    return true;
}

std::vector<Function> Tweens::step(dod::dom::Dom& dom, double now) {
    using dod::types::Variant;
    std::vector<Function> callbacks;
    for (auto next = running_.begin(); next != running_.end();) {
        // Steps on before the tween may be erased; erasing from a list leaves the other iterators
        // valid.
        const auto tween = next++;
        const auto [value, finished] = tween->at(now);
        dom.set(tween->instance, tween->property, tween->scalar ? Variant(value.x.scale) : Variant(value));
        if (!finished) continue;
        if (tween->callback) callbacks.push_back(*std::move(tween->callback));
        // The key is read from the tween, so the map entry has to go before the list entry.
        by_target_.erase(target_of(*tween));
        running_.erase(tween);
    }
    return callbacks;
}

void Tweens::forget_state(const binding::State& state) {
    for (Running& tween : running_) {
        if (tween.callback && tween.callback->belongs_to(state)) tween.callback.reset();
    }
}

void report_completed(const std::vector<Function>& callbacks) {
    for (const Function& callback : callbacks) {
        const auto outcome = callback.try_call(Context(callback.state().main()),
                                               enums::item_named("TweenStatus", "Completed"));
        if (!outcome) base::print_error("tween callback: " + outcome.error());
    }
}

}  // namespace script::tween
