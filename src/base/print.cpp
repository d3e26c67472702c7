#include "base/print.h"

#include <algorithm>
#include <cstdio>

#include "base/utf8.h"

namespace base {
namespace {

bool is_printable_ascii(char c) {
    return c >= ' ' && c < 0x7F;
}

bool is_control(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

void append_printable(std::string& out, std::string_view text) {
    // Most lines are printable ASCII throughout, and need no decoding.
    if (std::ranges::all_of(text, is_printable_ascii)) {
        out.append(text);
        return;
    }
    while (!text.empty()) {
        const utf8::Character next = utf8::first(text);
        utf8::append(out, is_control(next.code) ? U' ' : next.code);
        text.remove_prefix(next.size);
    }
}

// One write for the text and its line feed, so that the lines of two threads never mix.
void write_line(std::FILE* stream, std::string_view text) {
    std::string line;
    line.reserve(text.size() + 1);
    append_printable(line, text);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stream);
}

}  // namespace

void print(std::string_view line) {
    write_line(stdout, line);
}

void print_error(std::string_view line) {
    write_line(stderr, line);
}

void print_error_lines(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        write_line(stderr, text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

std::string printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    append_printable(shown, text);
    return shown;
}

}  // namespace base
