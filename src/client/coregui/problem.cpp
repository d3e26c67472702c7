/*
 * Reports problems in order, passing each finished line, prefix included, through `printable`
 * before it is logged.
 */
#include "client/coregui/problem.h"

#include <fmt/format.h>

#include "client/startup/logfile.h"

namespace client {

void warn_of(const Problems& problems, std::string_view prefix) {
    for (const auto& [name, message] : problems) {
        logfile::report(logfile::Level::Warning,
                        logfile::printable(fmt::format("{}{}: {}", prefix, name, message)));
    }
}

}  // namespace client
