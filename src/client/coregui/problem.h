#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace client {

/// Why one script could not be read, compiled or started. Both texts may be a stranger's.
struct Problem {
    std::string name;
    std::string message;

    bool operator==(const Problem&) const = default;
};

/// In the order in which they happened.
using Problems = std::vector<Problem>;

/// Prints and logs each as a warning on one line: the prefix, the name, ": " and the message.
void warn_of(const Problems& problems, std::string_view prefix = {});

}  // namespace client
