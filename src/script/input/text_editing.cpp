/*
 * Edits UTF-8 text by character position and keeps no state of its own. `apply` and `paste` first
 * bring the cursor into the text and then hand a range of characters to `replace`, which builds a
 * new text; the moves only compute a new cursor.
 */
#include "script/input/text_editing.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf8.h"

namespace script::textbox {
namespace {

namespace utf8 = base::utf8;

/// Puts `replacement` in place of the characters from `first` up to `last`, and the cursor behind it.
Contents replace(std::string_view text, std::size_t first, std::size_t last, std::string_view replacement) {
    Contents edited{std::string(utf8::prefix(text, first)), first + utf8::length(replacement)};
    // `substr` counts bytes, so the size of the prefix turns the character position `last` into a
    // byte offset.
    edited.text.append(replacement).append(text.substr(utf8::prefix(text, last).size()));
    return edited;
}

std::string encoded(char32_t character) {
    std::string text;
    if (utf8::is_scalar(character)) utf8::append(text, character);
    return text;
}

}  // namespace

// Walks forward once and remembers the position behind the latest white space. Trailing white
// space is trimmed first: for "ab cd " and the cursor 6, "ab cd" is searched and the answer is 3.
std::size_t word_start(std::string_view text, std::size_t cursor) {
    std::string_view rest = base::trim_end(utf8::prefix(text, cursor));
    std::size_t start = 0;
    for (std::size_t passed = 1; !rest.empty(); ++passed) {
        const utf8::Character character = utf8::first(rest);
        if (base::is_white_space(character.code)) start = passed;
        rest.remove_prefix(character.size);
    }
    return start;
}

Contents apply(std::string_view text, std::size_t cursor, Edit edit) {
    const std::size_t length = utf8::length(text);
    const std::size_t at = std::min(cursor, length);
    // The positions are unsigned, so a step back from 0 would wrap around to a huge number.
    const std::size_t before = at > 0 ? at - 1 : 0;
    const std::size_t after = std::min(at + 1, length);
    switch (edit.kind) {
        case Edit::Kind::Insert: return replace(text, at, at, encoded(edit.character));
        case Edit::Kind::DeleteBack:
            // At the start of the text the range is empty, and nothing is deleted.
            return replace(text, edit.whole_word ? word_start(text, at) : before, at, "");
        case Edit::Kind::DeleteForward: return replace(text, at, after, "");
        case Edit::Kind::Left: return {std::string(text), before};
        case Edit::Kind::Right: return {std::string(text), after};
        case Edit::Kind::Home: return {std::string(text), 0};
        case Edit::Kind::End: break;
    }
    return {std::string(text), length};
}

Contents paste(std::string_view text, std::size_t cursor, std::string_view pasted) {
    const std::size_t at = std::min(cursor, utf8::length(text));
    return replace(text, at, at, pasted);
}

std::string text_with_cursor(std::string_view text, std::size_t cursor, bool show) {
    return paste(text, cursor, show ? "|" : "").text;
}

}  // namespace script::textbox
