/*
 * Keeps the handlers and waiting coroutines of each event of each instance, and hands them over
 * when the event fires. Firing first takes out the listeners that belong to the firing state, then
 * either queues them in the scheduler or calls the handlers on the spot; other states' listeners
 * stay for a firing of their own. Handlers stay sorted by connection id, which the lookups by id
 * rely on.
 */
#include "script/core/signals.h"

#include <algorithm>
#include <ranges>
#include <string>

#include "base/print.h"
#include "script/core/scheduler.h"

namespace script::signal {
namespace {

constexpr std::size_t kMostHandlers = 4096;
constexpr std::size_t kMostWaiting = 1024;
constexpr std::string_view kChangedPrefix = "Changed:";

// Moves the coroutines out to the scheduler, all sharing one set of arguments.
void release(Context context, std::vector<Coroutine>& waiting, const scheduler::Arguments& arguments) {
    for (Coroutine& thread : waiting) context.scheduler().queue_thread(std::move(thread), arguments, 0);
}

}  // namespace

// For the property "Size" the event is "Changed:Size".
dod::Name changed_event(std::string_view property) {
    return dod::Name(std::string(kChangedPrefix).append(property));
}

// Creates what is missing, so it serves connecting and waiting, while `find` serves lookups that
// must leave no trace.
Signals::Listeners& Signals::entry(dod::Id instance, dod::Name event) {
    if (instance >= known_.size()) known_.resize(std::size_t{instance} + 1);
    known_[instance] = true;
    // Remembers the event's name under its property, which spares `fire_changed_heard` from
    // building the text for every change. One record serves all instances.
    if (event.text().starts_with(kChangedPrefix)) {
        changed_events_.emplace(dod::Name(event.text().substr(kChangedPrefix.size())), event);
    }
    return entries_[instance][event];
}

const Signals::Listeners* Signals::find(dod::Id instance, dod::Name event) const {
    if (!knows(instance)) return nullptr;
    // `at` throws for an instance without an entry, so `known_` has to agree with `entries_`.
    const auto& events = entries_.at(instance);
    const auto found = events.find(event);
    return found == events.end() ? nullptr : &found->second;
}

Signals::Listeners* Signals::find(dod::Id instance, dod::Name event) {
    return const_cast<Listeners*>(std::as_const(*this).find(instance, event));
}

Signals::Listeners* Signals::audience(dod::Id instance, dod::Name event) {
    Listeners* listeners = find(instance, event);
    // An entry outlives its last listener, so an empty one counts as no audience.
    return listeners && !(listeners->handlers.empty() && listeners->waiting.empty()) ? listeners : nullptr;
}

std::optional<ConnectionId> Signals::connect(dod::Id instance, dod::Name event, Function function,
                                             bool once) {
    // Ids only grow, so appending keeps the handlers sorted for the binary searches. A refused
    // connection merely leaves a gap.
    const ConnectionId id = ++last_id_;
    std::vector<Handler>& handlers = entry(instance, event).handlers;
    if (handlers.size() >= kMostHandlers) {
        ++dropped_;
        return std::nullopt;
    }
    handlers.push_back({id, std::move(function), once});
    return id;
}

void Signals::disconnect(dod::Id instance, dod::Name event, ConnectionId connection) {
    if (Listeners* listeners = find(instance, event)) {
        // An id that is already gone gives an empty range, and nothing is erased.
        const auto found = std::ranges::equal_range(listeners->handlers, connection, {}, &Handler::id);
        listeners->handlers.erase(found.begin(), found.end());
    }
}

bool Signals::is_connected(dod::Id instance, dod::Name event, ConnectionId connection) const {
    const Listeners* listeners = find(instance, event);
    return listeners && std::ranges::binary_search(listeners->handlers, connection, {}, &Handler::id);
}

bool Signals::add_waiter(dod::Id instance, dod::Name event, Coroutine thread) {
    std::vector<Coroutine>& waiting = entry(instance, event).waiting;
    if (waiting.size() >= kMostWaiting) return false;
    // A coroutine that already waits here is not added again, since one firing would then queue it
    // twice. It still counts as a success.
    if (std::ranges::count(waiting, thread.thread(), &Coroutine::thread) == 0)
        waiting.push_back(std::move(thread));
    return true;
}

// Splits off what one firing in this state reaches. With handlers 1 (once) and 2 of this state and
// 3 of another, the result holds 1 and 2, and 2 and 3 stay connected. The once handlers go before
// any handler runs, so a handler that fires the signal again cannot reach them twice.
Signals::Listeners Signals::take(Listeners& listeners, const binding::State& state) {
    Listeners reached;
    for (const Handler& handler : listeners.handlers) {
        if (handler.function.belongs_to(state)) reached.handlers.push_back(handler);
    }
    std::erase_if(listeners.handlers,
                  [&](const Handler& handler) { return handler.once && handler.function.belongs_to(state); });
    // The list is emptied first, so that other states' coroutines can be put back in their old
    // order during the loop.
    for (Coroutine& thread : std::exchange(listeners.waiting, {})) {
        (&thread.state() == &state ? reached : listeners).waiting.push_back(std::move(thread));
    }
    return reached;
}

void Signals::deliver(Context context, Listeners& listeners, Values arguments) {
    Listeners reached = take(listeners, context.state());
    // One set of arguments is shared by everything that this firing queues, handlers ahead of
    // waiters.
    const scheduler::Arguments shared = std::make_shared<Values>(std::move(arguments));
    for (const Handler& handler : reached.handlers)
        context.scheduler().queue_call(context, handler.function, shared);
    release(context, reached.waiting, shared);
}

void Signals::deliver_now(Context context, Listeners& listeners, Values arguments) {
    // From here on only the taken copy is used, because a handler may connect, disconnect or fire
    // and so change the stored lists.
    Listeners reached = take(listeners, context.state());
    for (const Handler& handler : reached.handlers) {
        const auto outcome = handler.function.try_call(context, arguments);
        // A failing handler is printed and the next one still runs.
        if (!outcome) base::print_error("bindable handler: " + outcome.error());
    }
    // Waiting coroutines go through the scheduler even here. The arguments may be moved only now,
    // after the last handler has read them.
    release(context, reached.waiting, std::make_shared<Values>(std::move(arguments)));
}

void Signals::fire_changed_heard(Context context, dod::Id instance, dod::Name property) {
    // Without a record nobody has ever listened for this property by name, on any instance, and
    // only the general event is fired.
    if (const auto own = changed_events_.find(property); own != changed_events_.end()) {
        fire(context, instance, own->second, property.text());
    }
    fire(context, instance, "Changed"_name, property.text());
}

void Signals::forget(dod::Id instance) {
    // `known_` may be too short for an instance that never had an entry, so it is touched only
    // after something was erased.
    if (entries_.erase(instance) > 0) known_[instance] = false;
}

// Only the listeners go; the emptied entries remain, and `audience` passes over them.
void Signals::forget_state(const binding::State& state) {
    for (auto& events : entries_ | std::views::values) {
        for (Listeners& listeners : events | std::views::values) {
            std::erase_if(listeners.handlers,
                          [&](const Handler& handler) { return handler.function.belongs_to(state); });
            std::erase_if(listeners.waiting,
                          [&](const Coroutine& thread) { return &thread.state() == &state; });
        }
    }
}

std::size_t Signals::connection_count(dod::Id instance, dod::Name event) const {
    const Listeners* listeners = find(instance, event);
    return listeners ? listeners->handlers.size() : 0;
}

std::size_t Signals::total_connections() const {
    std::size_t total = 0;
    for (const auto& events : entries_ | std::views::values) {
        for (const Listeners& listeners : events | std::views::values) total += listeners.handlers.size();
    }
    return total;
}

// Counts entries, including those whose listeners have all gone.
std::size_t Signals::signal_count() const {
    std::size_t total = 0;
    for (const auto& events : entries_ | std::views::values) total += events.size();
    return total;
}

}  // namespace script::signal
