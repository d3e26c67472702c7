/*
 * Gives a state its output functions and the natives that its prelude builds waiting on. The
 * natives hand coroutines to the scheduler, either the running one or a new one, and the scheduler
 * resumes them later. Printed lines go both to the terminal and to the scheduler's log. install
 * sets the natives as globals first and then runs the prelude, which needs them in place.
 */
#include "script/core/task.h"

#include <fmt/format.h>

#include "base/print.h"
#include "script/binding/bind.h"
#include "script/core/scheduler.h"
#include "script/luau/prelude.luau.h"
#include "script/vm/sandbox.h"

namespace script::scheduler {
namespace {

Outcome<> queue(Context context, Coroutine coroutine, Arguments arguments, double delay) {
    if (context.scheduler().queue_thread(std::move(coroutine), std::move(arguments), delay)) return {};
    return fail("the scheduler is full");
}

// Without a number of seconds the delay is 0. The null arguments mean that the thread resumes with
// no values of its own.
Outcome<> queue_resume(Context context, std::optional<double> seconds) {
    // The yield that follows would fail, and the entry would cut some later wait short.
    if (lua_isyieldable(context.thread()) == 0) return {};
    return queue(context, Coroutine::running(context), nullptr, seconds.value_or(0));
}

Outcome<Coroutine> queue_thread(Context context, const Function& function, double delay, Args arguments) {
    const Coroutine coroutine(context, function);
    // The values are held in shared storage because the thread starts only after this call has
    // returned. If the scheduler is full, TRY passes the failure on and the coroutine is not
    // handed out.
    TRY(queue(context, coroutine, std::make_shared<Values>(Values::of(context, arguments)), delay));
    return coroutine;
}

// Runs the function at once, up to its first yield or its end. A failure goes to the scheduler and
// not to the caller, who gets the coroutine either way.
Coroutine spawn_now(Context context, const Function& function, Args arguments) {
    Coroutine coroutine(context, function);
    auto outcome = coroutine.resume(context, arguments);
    if (!outcome) context.scheduler().report(std::move(outcome).error());
    return coroutine;
}

std::string thread_id(Context context) {
    return fmt::format("{}", fmt::ptr(context.thread()));
}

double clock(Context context) {
    return context.scheduler().now();
}

std::string joined(Args values, std::string (*text_of)(Value)) {
    std::string line;
    for (std::size_t position = 0; position < values.size(); ++position) {
        if (position > 0) line += ' ';
        line += text_of(values[position]);
    }
    return line;
}

// The output log keeps the line as the script gave it; only the terminal sees it blanked.
void print(Context context, Args values) {
    std::string line = joined(values, [](Value value) { return value.printed(); });
    base::print(line);
    context.scheduler().note(std::move(line), LogKind::Output);
}

void warn(Context context, Args values) {
    std::string line =
        joined(values, [](Value value) { return value.text() ? value.printed() : value.describe(); });
    std::string warning = "warn: " + line;
    base::print_error(warning);
    context.scheduler().complain(std::move(warning));
    context.scheduler().note(std::move(line), LogKind::Warning);
}

constexpr Method kGlobals[] = {
    {"__queue_resume", bind<queue_resume>},
    {"__queue_thread", bind<queue_thread>},
    {"__thread_id", bind<thread_id>},
    {"__clock", bind<clock>},
    {"warn", bind<warn>},
    {"print", bind<print>},
};

}  // namespace

vm::VmResult<> install(Context context) {
    // Compiled once and shared by all states. A failed compile is kept too, so each later install
    // answers the same error.
    static const vm::VmResult<Bytecode> kPrelude = compile(embedded::kPreludeLuau, Origin::Prelude);
    if (!kPrelude) return fail(kPrelude.error());
    set_functions(context.globals(), kGlobals);
    const Function prelude = TRY(vm::load(context, "task", *kPrelude, context.globals()));
    // The prelude receives spawn as an argument, so it never becomes a global by way of kGlobals.
    auto outcome = prelude.try_call(context, Method{"spawn", bind<spawn_now>});
    if (!outcome) return fail(vm::VmError{vm::VmError::Kind::Script, std::move(outcome).error()});
    return {};
}

}  // namespace script::scheduler
