/*
 * Keeps handlers in a script table under rising numbers, and the last number given out in the same
 * table under a text key.
 */
#include "script/core/handler_list.h"

#include "script/binding/bind.h"

namespace script::signal {
namespace {

constexpr const char* kLastNumber = "last";

void disconnect(Captured<1> list, Captured<2> number, const Table& connection) {
    // Only the handler goes; the counter stays, so its number is not given out again. A second
    // call just repeats both writes.
    list.get<Table>()->set(number, std::nullopt);
    connection.set("Connected", false);
}

}  // namespace

Table add_handler(Context context, const Table& list, const Function& handler) {
    // A list without a counter starts from 0, so its first handler gets 1.
    const double number = list.get<double>(kLastNumber).value_or(0) + 1;
    list.set(kLastNumber, number).set(number, handler);
    const Function end = closure(context, {"Disconnect", bind<disconnect>}, list, number);
    return Table(context).set("Connected", true).set("Disconnect", end).set("disconnect", end);
}

std::set<double> handler_numbers(const Table& list) {
    std::set<double> numbers;
    list.for_each([&](Value key, Value) {
        // The counter's key is text and yields no number, which keeps it out of the set.
        if (const auto number = key.number()) numbers.insert(*number);
    });
    return numbers;
}

}  // namespace script::signal
