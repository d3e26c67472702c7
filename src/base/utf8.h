#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
namespace base::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// One step through a text.
struct Character {
    char32_t code;     ///< `kReplacement` for a bad sequence.
    std::size_t size;  ///< In bytes. For a bad sequence, its longest valid prefix, and at least 1.
    bool valid;
};

/// The first bad sequence of a text.
struct Error {
    std::size_t offset;
    std::size_t size;
    bool cut_short;  ///< The text ended inside a sequence that was sound so far.
};

/// The character at the start of `text`, which must not be empty.
Character first(std::string_view text);

/// None when the whole text is valid.
std::optional<Error> find_error(std::string_view text);

inline bool is_valid(std::string_view text) {
    return !find_error(text);
}

/// The text with U+FFFD in place of each bad sequence.
std::string lossy(std::string_view text);

/// The number of characters, a bad sequence counting as one.
std::size_t length(std::string_view text);

/// The first `count` characters, or all of a shorter text.
std::string_view prefix(std::string_view text, std::size_t count);

/// Whether `code` is a character: at most U+10FFFF and no surrogate.
constexpr bool is_scalar(char32_t code) {
    return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF);
}

/// Encodes `code` at the end of `out`; U+FFFD when it is not a character.
void append(std::string& out, char32_t code);

}  // namespace base::utf8
