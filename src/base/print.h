#pragma once

#include <string>
#include <string_view>

namespace base {

/// Writes one whole line to standard output. A closed stream is not an error.
void print(std::string_view line);

/// Writes one whole line to standard error. A closed stream is not an error.
void print_error(std::string_view line);

/// A stranger's text with a blank for each control character, so that it can neither steer a terminal nor
/// forge a line.
std::string printable(std::string_view text);

}  // namespace base
