/*
 * Prices a Luau statement by timing a compiled loop of it against a loop that reads a field
 * through a Luau `__index` function. Both loops are compiled and loaded before the timing starts,
 * so only their runs count.
 */
#include "units.h"

#include <fmt/format.h>

#include "script/vm/sandbox.h"
#include "support/figure.h"

namespace bench {
namespace {

constexpr std::string_view kProxy = R"(
    local store = { X = 1 }
    local proxy = setmetatable({}, { __index = function(_, k) return store[k] end }))";

// The loop runs in an environment of its own, as a script's would.
std::function<void()> loop(script::Context context, std::string_view setup, std::string_view statement) {
    // `setup` stands ahead of the loop, so one call runs it once and spreads its cost over 200,000
    // statements.
    const std::string source = fmt::format("{}\nlocal sink\nfor _ = 1, {} do\n{}\nend\nreturn sink", setup,
                                           kUnitsPerLoop, statement);
    const script::Function chunk = script::vm::load(context, "loop", script::compile(source).value(),
                                                    script::vm::new_environment(context))
                                       .value();
    return [=] { chunk.call(context); };
}

}  // namespace

std::function<void()> unit_loop(const support::ScriptPlace& place) {
    return loop(place.context(), kProxy, "sink = proxy.X");
}

double script_units(const support::ScriptPlace& place, std::string_view setup, std::string_view statement) {
    return ratio(loop(place.context(), setup, statement), unit_loop(place));
}

}  // namespace bench
