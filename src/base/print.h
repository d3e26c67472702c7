#pragma once

// The client's only way to its standard output and standard error. Each line that these functions write
// shows a blank for each control character, a line feed among them, and U+FFFD for each bad UTF-8 sequence,
// so that a line which quotes a stranger's text can neither steer the terminal nor forge a line of its own.

#include <string>
#include <string_view>

namespace base {

/// Writes one line to standard output. A closed stream is not an error.
void print(std::string_view line);

/// Writes one line to standard error. A closed stream is not an error.
void print_error(std::string_view line);

/// Writes a text that is laid out in lines, such as a crash report, to standard error, each line as
/// `print_error` writes one. A line feed ends a line; a last one adds no empty line.
void print_error_lines(std::string_view text);

/// The text as the lines above show it: C0 controls, DEL and C1 controls become blanks, and each bad UTF-8
/// sequence becomes U+FFFD.
std::string printable(std::string_view text);

}  // namespace base
