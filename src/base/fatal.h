#pragma once

#include <source_location>
#include <string>
#include <string_view>

namespace base {

/// What `fatal` throws. It is no `std::exception`, so that a script's `pcall` cannot swallow it.
struct FatalError {
    std::string message;
};

/// Stops on a programming error: reports it to the hook, then throws `FatalError`.
[[noreturn]] void fatal(std::string_view message,
                        std::source_location where = std::source_location::current());

/// Receives the full report of a fatal error, on the thread that met it.
using FatalHook = void (*)(std::string_view report);

/// Replaces the hook. With none, as at first, the report goes to standard error.
void set_fatal_hook(FatalHook hook);

/// Makes `std::terminate` tell of the exception that nothing caught in one line of `print_error`, and then
/// abort. The standard library's own handler would print the exception's text as it is, and that text may
/// quote a place or a server.
void report_uncaught_exceptions();

}  // namespace base
