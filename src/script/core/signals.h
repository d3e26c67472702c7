#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "dod/name.h"
#include "dod/payloads.h"
#include "script/core/coroutine.h"

namespace script::signal {

/// Names one connection. They count up from 1 over all signals and are never reused.
using ConnectionId = std::uint64_t;

/// The event that announces changes of one property: "Changed:" and its name.
dod::Name changed_event(std::string_view property);

/// Who listens to which event of which instance. A fire reaches the listeners of the state that fires, and
/// makes script values of its arguments only when there are any.
class Signals {
public:
    /// None when the signal already has 4,096 handlers. A handler connected `once` ends with its first fire.
    std::optional<ConnectionId> connect(dod::Id instance, dod::Name event, Function function, bool once);

    /// Removes the handler, if it is there. Calls that are already queued still run.
    void disconnect(dod::Id instance, dod::Name event, ConnectionId connection);

    /// Whether the handler is still there.
    bool is_connected(dod::Id instance, dod::Name event, ConnectionId connection) const;

    /// Has the next fire resume the thread. False when 1,024 already wait.
    bool add_waiter(dod::Id instance, dod::Name event, Coroutine thread);

    /// Queues a new coroutine for each handler, and then the waiting threads. Runs no script.
    template <class... Types>
    void fire(Context context, dod::Id instance, dod::Name event, const Types&... arguments) {
        if (Listeners* listeners = audience(instance, event)) {
            deliver(context, *listeners, Values::of(context, arguments...));
        }
    }

    /// Calls the handlers before it returns, and then queues the waiting threads. A handler cannot yield, and
    /// its failure goes to standard error.
    template <class... Types>
    void fire_now(Context context, dod::Id instance, dod::Name event, const Types&... arguments) {
        if (Listeners* listeners = audience(instance, event)) {
            deliver_now(context, *listeners, Values::of(context, arguments...));
        }
    }

    /// Fires the property's own signal and then Changed, each with the property's name.
    void fire_changed(Context context, dod::Id instance, dod::Name property) {
        // Most writes go to instances that nothing ever listened to, and end here.
        if (knows(instance)) fire_changed_heard(context, instance, property);
    }

    /// Whether anyone ever listened to any event of the instance.
    bool knows(dod::Id instance) const { return instance < known_.size() && known_[instance]; }

    /// Drops all signals of the instance.
    void forget(dod::Id instance);

    /// Drops the handlers and threads of a state that is about to close.
    void forget_state(const binding::State& state);

    /// How many handlers one signal has.
    std::size_t connection_count(dod::Id instance, dod::Name event) const;

    /// How many handlers all signals have.
    std::size_t total_connections() const;

    /// How many signals were ever connected to or waited on.
    std::size_t signal_count() const;

    /// How many connects were refused.
    std::uint64_t dropped() const { return dropped_; }

private:
    struct Handler {
        ConnectionId id;
        Function function;
        bool once;
    };

    struct Listeners {
        /// In the order of their ids.
        std::vector<Handler> handlers;
        std::vector<Coroutine> waiting;
    };

    Listeners& entry(dod::Id instance, dod::Name event);
    const Listeners* find(dod::Id instance, dod::Name event) const;
    Listeners* find(dod::Id instance, dod::Name event);

    /// Null unless someone listens now.
    Listeners* audience(dod::Id instance, dod::Name event);

    void fire_changed_heard(Context context, dod::Id instance, dod::Name property);

    /// Takes the waiting threads and the once-only handlers of the state out, and answers all that a fire
    /// reaches.
    static Listeners take(Listeners& listeners, const binding::State& state);
    static void deliver(Context context, Listeners& listeners, Values arguments);
    static void deliver_now(Context context, Listeners& listeners, Values arguments);

    std::unordered_map<dod::Id, std::unordered_map<dod::Name, Listeners>> entries_;
    /// By id: most writes go to instances that nobody listens to, and should not pay for a search.
    std::vector<bool> known_;
    /// The `changed_event` of each property that anyone ever listened to, so that a write builds no text.
    std::unordered_map<dod::Name, dod::Name> changed_events_;
    ConnectionId last_id_ = 0;
    std::uint64_t dropped_ = 0;
};

}  // namespace script::signal
