/*
 * Works on text held in string views: ASCII case, Unicode white space, trimming and splitting.
 * Trimming decodes through `utf8::first` and removes a character only when `is_white_space`
 * accepts it, so it cuts whole characters and not single bytes of one. Trimmed texts and split
 * pieces are views into the caller's buffer and must not outlive it.
 */
#include "base/text.h"

#include <algorithm>

#include "base/utf8.h"

namespace base {

std::string to_lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = to_lower(c);
    return out;
}

std::string to_upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = to_upper(c);
    return out;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return to_lower(x) == to_lower(y); });
}

bool is_white_space(char32_t code) {
    if (code < 0x80) return code == ' ' || (code >= '\t' && code <= '\r');
    constexpr std::u32string_view kOthers = U"\u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (code >= 0x2000 && code <= 0x200A) || kOthers.contains(code);
}

std::string_view trim_start(std::string_view text) {
    while (!text.empty()) {
        const utf8::Character character = utf8::first(text);
        if (!is_white_space(character.code)) break;
        text.remove_prefix(character.size);
    }
    return text;
}

std::string_view trim_end(std::string_view text) {
    while (!text.empty()) {
        // Steps back over continuation bytes (10xxxxxx) to the byte that may lead the last
        // character: for E3 80 80, U+3000, from index 2 to 0.
        std::size_t start = text.size() - 1;
        while (start > 0 && (text[start] & 0xC0) == 0x80) --start;
        const utf8::Character character = utf8::first(text.substr(start));
        // A stray tail stops the trim: in a space followed by 0x80 the space covers one byte of
        // two, and cutting its size would remove the 0x80 instead.
        if (start + character.size != text.size() || !is_white_space(character.code)) break;
        text.remove_suffix(character.size);
    }
    return text;
}

std::string_view trim(std::string_view text) {
    return trim_end(trim_start(text));
}

std::optional<std::pair<std::string_view, std::string_view>> split_once(std::string_view text,
                                                                        std::string_view separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    return std::pair(text.substr(0, at), text.substr(at + separator.size()));
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a" and "" here and leaves "b" for the push after the loop; an empty text gives
    // one empty piece.
    while (const auto halves = split_once(text, {&separator, 1})) {
        pieces.push_back(halves->first);
        text = halves->second;
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace base
