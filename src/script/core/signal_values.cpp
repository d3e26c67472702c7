/*
 * Gives scripts their view of signals. A `Signal` or `Connection` holds just names and ids, and
 * each operation goes through the runtime's `Signals` table, where the handlers and waiters are
 * kept. Several values can therefore stand for the same signal and agree about its state.
 */
#include "script/core/signal_values.h"

#include <fmt/format.h>

#include "script/binding/userdata_type.h"
#include "script/core/runtime.h"

namespace script::signal {
namespace {

template <bool Once>
Outcome<Connection> connect(Context context, const Signal& self, Function handler) {
    // No id comes back when the signal has its full number of handlers, and the script then gets
    // an error instead of a connection.
    const auto id = context.runtime().signals().connect(self.instance, self.event, std::move(handler), Once);
    if (!id) return fail("too many connections on that signal");
    return Connection{self, *id};
}

// False means that the signal has no room for another waiter. A coroutine that cannot yield gets
// true although nothing was registered.
bool register_waiter(Context context, const Signal& self) {
    // The yield that follows would fail, and the next fire would cut some later wait short.
    if (lua_isyieldable(context.thread()) == 0) return true;
    return context.runtime().signals().add_waiter(self.instance, self.event, Coroutine::running(context));
}

void fire(Context context, const Signal& self, Args arguments) {
    context.runtime().signals().fire(context, self.instance, self.event, arguments);
}

// `Wait` is a field whose value is a function from the state's globals, so `__signal_wait` has to
// be there before scripts can wait.
Ref wait_function(const Signal&, Context context) {
    return context.globals().index("__signal_wait");
}

std::string to_text(const Signal& self) {
    return fmt::format("Signal({})", self.event.text());
}

constexpr Field kSignalFields[] = {
    {"Wait", field<wait_function>, "wait"},
};

constexpr Method kSignalMethods[] = {
    {"Connect", bind<connect<false>>}, {"connect", bind<connect<false>>},     {"Once", bind<connect<true>>},
    {"once", bind<connect<true>>},     {"__register", bind<register_waiter>}, {"Fire", bind<fire>},
};

constexpr Method kSignalOperators[] = {
    {"__tostring", bind<to_text>},
};

bool is_connected(const Connection& self, Context context) {
    // Asked of the table at each read, so a `Once` connection reads as false as soon as its signal
    // has fired for its state.
    return context.runtime().signals().is_connected(self.signal.instance, self.signal.event, self.handler);
}

void disconnect(Context context, const Connection& self) {
    // A second call finds no such handler and changes nothing.
    context.runtime().signals().disconnect(self.signal.instance, self.signal.event, self.handler);
}

constexpr Field kConnectionFields[] = {
    {"Connected", field<is_connected>},
};

constexpr Method kConnectionMethods[] = {
    {"Disconnect", bind<disconnect>},
    {"disconnect", bind<disconnect>},
};

}  // namespace

void define_signal_types(Context context) {
    define_type<Signal>(context, {kSignalFields, kSignalMethods, kSignalOperators});
    define_type<Connection>(context, {kConnectionFields, kConnectionMethods});
}

}  // namespace script::signal
