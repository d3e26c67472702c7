#pragma once

#include <string_view>

namespace base {

/// Writes one whole line to standard output. A closed stream is not an error.
void print(std::string_view line);

/// Writes one whole line to standard error. A closed stream is not an error.
void print_error(std::string_view line);

}  // namespace base
