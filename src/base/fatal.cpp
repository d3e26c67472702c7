/*
 * Reports fatal errors by two routes. `fatal` hands the hook a report with the source location,
 * then throws an exception that carries only the message. If nothing catches that, or any other
 * exception, the terminate handler describes it and aborts, provided `report_uncaught_exceptions`
 * has installed it.
 */
#include "base/fatal.h"

#include <atomic>
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "base/print.h"

namespace base {
namespace {

std::atomic<FatalHook> fatal_hook = nullptr;

std::string why_it_stops() {
    const std::exception_ptr thrown = std::current_exception();
    if (!thrown) return "tarnel stopped: std::terminate was called with no exception in flight";
    // Rethrowing is how the handler learns the type; `FatalError` needs its own clause because it
    // does not derive from `std::exception`.
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception& error) {
        return fmt::format("tarnel stopped on an uncaught exception: {}", error.what());
    } catch (const FatalError& error) {
        return fmt::format("tarnel stopped on an uncaught fatal error: {}", error.message);
    } catch (...) {
        return "tarnel stopped on an uncaught exception of unknown type";
    }
}

[[noreturn]] void report_and_abort() {
    print_error(why_it_stops());
    std::abort();
}

}  // namespace

void fatal(std::string_view message, std::source_location where) {
    const std::string report = fmt::format("tarnel stopped at {0}:{1}: panicked at {0}:{1}:{2}:\n{3}",
                                           where.file_name(), where.line(), where.column(), message);
    // Loaded once, so the test and the call agree even if another thread swaps the hook.
    const FatalHook hook = fatal_hook.load();
    (hook ? hook : print_error_lines)(report);
    throw FatalError{std::string(message)};
}

void set_fatal_hook(FatalHook hook) {
    fatal_hook = hook;
}

void report_uncaught_exceptions() {
    std::set_terminate(report_and_abort);
}

}  // namespace base
