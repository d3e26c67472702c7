#include "base/print.h"

#include <cstdio>

#include "base/utf8.h"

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

std::string printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const utf8::Character next = utf8::first(text);
        const bool is_control = next.code < 0x20 || (next.code >= 0x7F && next.code <= 0x9F);
        utf8::append(shown, is_control ? U' ' : next.code);
        text.remove_prefix(next.size);
    }
    return shown;
}

}  // namespace base
