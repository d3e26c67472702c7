#include "script/core/completion.h"

#include <set>

#include "script/binding/bind.h"

// The table holds each function under a number that grows with every connect, and the last such number.
namespace script::signal {
namespace {

constexpr const char* kLastNumber = "last";

void disconnect(Captured<1> handlers, Captured<2> number, const Table& connection) {
    handlers.get<Table>()->set(number, std::nullopt);
    connection.set("Connected", false);
}

Outcome<Table> connect(Context context, Captured<1> captured, Args arguments) {
    const Table handlers = *captured.get<Table>();
    for (const Value argument : arguments.each()) {
        if (argument.kind() != Kind::Function) continue;
        const double number = handlers.get<double>(kLastNumber).value_or(0) + 1;
        handlers.set(kLastNumber, number).set(number, argument);
        const Function end = closure(context, {"Disconnect", bind<disconnect>}, handlers, number);
        return Table(context).set("Connected", true).set("Disconnect", end).set("disconnect", end);
    }
    return fail("Connect wants a function");
}

void call_handlers(Context context, Captured<1> captured, Args arguments) {
    const Table handlers = *captured.get<Table>();
    std::set<double> numbers;
    handlers.for_each([&](Value key, Value) {
        if (const auto number = key.number()) numbers.insert(*number);
    });
    for (const double number : numbers) {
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
