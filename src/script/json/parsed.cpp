/*
 * Parses JSON by recursive descent. `Reader` holds the unread rest of the text, and its methods
 * cut off what they have read, so the order of their calls decides what is looked at next. A
 * failure is an empty optional, which is passed up through the levels to `tiny_json`.
 */
#include "script/json/parsed.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "base/number_text.h"
#include "base/result.h"
#include "base/text.h"
#include "base/utf8.h"

namespace script::runtime {
namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

bool is_letter(char c) {
    return base::to_lower(c) != base::to_upper(c);
}

// Wider than a number's grammar: "1-2" is taken as one run, and `parse_double` judges the whole of
// it.
bool is_in_number(char c) {
    return base::is_digit(c) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

char unescaped(char letter) {
    switch (letter) {
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        default: return letter;
    }
}

constexpr std::size_t kUnitEscapeSize = 6;

// The UTF-16 unit that the text starts with, as a backslash, "u" and four hexadecimal digits.
std::optional<char32_t> escaped_unit(std::string_view text) {
    if (!text.starts_with("\\u") || text.size() < kUnitEscapeSize) return std::nullopt;
    const char* const end = text.data() + kUnitEscapeSize;
    std::uint16_t unit = 0;
    // `from_chars` stops at the first character that is no digit, so only four good ones reach
    // `end`. They fit 16 bits and cannot overflow.
    if (std::from_chars(text.data() + 2, end, unit, 16).ptr != end) return std::nullopt;
    return unit;
}

// The mask keeps the upper six bits, which the units from 0xD800 to 0xDBFF share.
bool is_high_surrogate(char32_t unit) {
    return (unit & 0xFC00) == 0xD800;
}

bool is_low_surrogate(char32_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    std::size_t remaining() const { return rest_.size(); }

    std::optional<Parsed> value(int depth) {
        // Counted from 0, seventeen nested arrays can be read if the innermost is empty; a value
        // inside that one makes the whole text fail.
        if (depth >= kJsonDepthLimit) return std::nullopt;
        // `accept` passes over blanks even when it answers false, so the tests further down start
        // at a character that is not blank.
        if (accept('"')) return Parsed{TRY_OR(std::nullopt, string())};
        if (accept('[')) return array(depth + 1);
        if (accept('{')) return object(depth + 1);
        if (!rest_.empty() && is_letter(rest_.front())) return word();
        return Parsed{TRY_OR(std::nullopt, base::parse_double(take_while(is_in_number)))};
    }

private:
    std::string_view take_while(bool (*wanted)(char)) {
        const std::string_view run(rest_.begin(), std::ranges::find_if_not(rest_, wanted));
        rest_.remove_prefix(run.size());
        return run;
    }

    // Passes over blanks, and then over `mark` if it is next.
    bool accept(char mark) {
        take_while(is_blank);
        if (!rest_.starts_with(mark)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    // Takes the whole run of letters, so "nullable" does not pass for null.
    std::optional<Parsed> word() {
        const std::string_view letters = take_while(is_letter);
        if (letters == "true" || letters == "false") return Parsed{letters == "true"};
        if (letters == "null") return Parsed{};
        return std::nullopt;
    }

    std::optional<Parsed> array(int depth) {
        Parsed::Array elements;
        // A comma is passed over if it is there, so [1 2] and [1,2,] both give two elements.
        for (; !accept(']'); accept(',')) elements.push_back(TRY_OR(std::nullopt, value(depth)));
        return Parsed{std::move(elements)};
    }

    std::optional<Parsed> object(int depth) {
        Parsed::Object members;
        for (; !accept('}'); accept(',')) {
            if (!accept('"')) return std::nullopt;
            std::optional<std::string> key = string();
            // Unlike the comma, the colon is required.
            if (!key || !accept(':')) return std::nullopt;
            Parsed member = TRY_OR(std::nullopt, value(depth));
            members.push_back({*std::move(key), std::move(member)});
        }
        return Parsed{std::move(members)};
    }

    // Starts behind the opening quote and copies whole runs up to the next quote or backslash.
    std::optional<std::string> string() {
        std::string text;
        while (true) {
            text += take_while([](char c) { return c != '"' && c != '\\'; });
            // The run ended at a quote, at a backslash or with the text, so `accept` meets no
            // blanks here that would be lost from the string.
            if (accept('"')) return text;
            // An escape needs a backslash and a letter; with less left, the string has no end.
            if (rest_.size() < 2) return std::nullopt;
            if (const std::optional<char32_t> code = escaped_character()) {
                base::utf8::append(text, *code);
            } else {
                text += unescaped(rest_[1]);
                rest_.remove_prefix(2);
            }
        }
    }

    // One escaped unit, or the two of a surrogate pair.
    std::optional<char32_t> escaped_character() {
        // Nothing is cut off when this fails, so `string` can still read the escape as a plain
        // letter.
        const char32_t first = TRY_OR(std::nullopt, escaped_unit(rest_));
        rest_.remove_prefix(kUnitEscapeSize);
        if (!is_high_surrogate(first)) return first;
        const char32_t second = escaped_unit(rest_).value_or(0);
        // A high surrogate without its partner is returned alone, and whatever follows it is read
        // afresh.
        if (!is_low_surrogate(second)) return first;
        rest_.remove_prefix(kUnitEscapeSize);
        // Each unit gives ten bits: 0xD83D and 0xDE00 make 0x10000 + 0xF400 + 0x200 = 0x1F600.
        return 0x10000 + ((first & 0x3FF) << 10) + (second & 0x3FF);
    }

    std::string_view rest_;
};

}  // namespace

std::optional<Parsed> tiny_json(std::string_view text, std::size_t& position, int depth) {
    // `substr` throws for an offset beyond the end, so such a position is read as an empty text.
    Reader reader(text.substr(std::min(position, text.size())));
    std::optional<Parsed> value = reader.value(depth);
    // Also set after a failure, and then to where the reading stopped.
    position = text.size() - reader.remaining();
    return value;
}

}  // namespace script::runtime
