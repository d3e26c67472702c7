#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Edits of UTF-8 text. A cursor counts characters from 0, and one beyond the end stands for the end.
namespace script::textbox {

/// A text with its caret.
struct Contents {
    std::string text;
    std::size_t cursor = 0;

    bool operator==(const Contents&) const = default;
};

/// What one key does to a text.
struct Edit {
    enum class Kind : std::uint8_t { Insert, DeleteBack, DeleteForward, Left, Right, Home, End };

    Kind kind;
    /// What `Insert` inserts; one that is no Unicode character changes nothing.
    char32_t character = 0;
    /// Has `DeleteBack` go back to the `word_start`.
    bool whole_word = false;
};

/// Where the last word before the cursor starts; 0 without one.
std::size_t word_start(std::string_view text, std::size_t cursor);

/// The text and the cursor after the edit.
Contents apply(std::string_view text, std::size_t cursor, Edit edit);

/// The text with `pasted` at the cursor, and the cursor behind that.
Contents paste(std::string_view text, std::size_t cursor, std::string_view pasted);

/// The text with a "|" at the cursor when `show`.
std::string text_with_cursor(std::string_view text, std::size_t cursor, bool show);

}  // namespace script::textbox
