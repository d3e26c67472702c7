/*
 * Connects script functions to a tween's completion and calls them when it comes. The connector
 * and the callback work together only if both are given the same handler table, which is all the
 * state they share.
 */
#include "script/core/completion.h"

#include "script/binding/bind.h"
#include "script/core/handler_list.h"

namespace script::signal {
namespace {

Outcome<Table> connect(Context context, Captured<1> handlers, Args arguments) {
    // Skipping what is no function lets both `Connect(f)` and `:Connect(f)` work, as the latter
    // passes the table first.
    for (const Value argument : arguments.each()) {
        const std::optional<Function> handler = argument.get<Function>();
        if (handler) return add_handler(context, *handlers.get<Table>(), *handler);
    }
    return fail("Connect wants a function");
}

void call_handlers(Context context, Captured<1> captured, Args arguments) {
    const Table handlers = *captured.get<Table>();
    for (const double number : handler_numbers(handlers)) {
        // A number that holds no function is passed over.
        if (const auto handler = handlers.get<Function>(number)) handler->call(context, arguments);
    }
}

}  // namespace

Table completion_connector(Context context, const Table& handlers) {
    const Function function = closure(context, {"Connect", bind<connect>}, handlers);
    return Table(context).set("Connect", function).set("connect", function);
}

Function completion_callback(Context context, const Table& handlers) {
    return closure(context, {"Completed", bind<call_handlers>}, handlers);
}

}  // namespace script::signal
