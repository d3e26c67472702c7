#include "base/fatal.h"

#include <atomic>

#include <fmt/format.h>

#include "base/print.h"

namespace base {
namespace {

std::atomic<FatalHook> fatal_hook = nullptr;

}  // namespace

void fatal(std::string_view message, std::source_location where) {
    const std::string report = fmt::format("tarnel stopped at {0}:{1}: panicked at {0}:{1}:{2}:\n{3}",
                                           where.file_name(), where.line(), where.column(), message);
    const FatalHook hook = fatal_hook.load();
    (hook ? hook : print_error_lines)(report);
    throw FatalError{std::string(message)};
}

void set_fatal_hook(FatalHook hook) {
    fatal_hook = hook;
}

}  // namespace base
