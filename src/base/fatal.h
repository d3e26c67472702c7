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

}  // namespace base
