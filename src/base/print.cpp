#include "base/print.h"

#include <cstdio>
#include <string>

namespace base {
namespace {

// One write for the text and its line feed, so that the lines of two threads never mix.
void write_line(std::FILE* stream, std::string_view text) {
    const std::string line = std::string(text) + '\n';
    std::fwrite(line.data(), 1, line.size(), stream);
}

}  // namespace

void print(std::string_view line) {
    write_line(stdout, line);
}

void print_error(std::string_view line) {
    write_line(stderr, line);
}

}  // namespace base
