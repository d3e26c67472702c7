/*
 * Decodes, checks, repairs and encodes UTF-8. `first` is the one decoder: the lead byte selects a
 * length and a range for the second byte, and the other readers step by the size it returns. That
 * size is at least 1 even for a bad sequence, so their loops always advance. `find_error` adds a
 * fast path over ASCII, and `lossy` calls it again on what follows each error.
 */
#include "base/utf8.h"

#include <cstdint>

#include "base/bytes.h"

namespace base::utf8 {
namespace {

/// What a lead byte promises. Narrowing the second byte rules out overlong forms, surrogates and excess.
struct Sequence {
    std::size_t size;
    std::uint8_t second_min = 0x80;
    std::uint8_t second_max = 0xBF;
};

constexpr std::optional<Sequence> sequence_led_by(std::uint8_t lead) {
    // Bytes 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could lead only overlong forms,
    // and a lead above 0xF4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return std::nullopt;
    if (lead < 0xE0) return Sequence{2};
    if (lead == 0xE0) return Sequence{3, 0xA0, 0xBF};
    if (lead == 0xED) return Sequence{3, 0x80, 0x9F};
    if (lead < 0xF0) return Sequence{3};
    if (lead == 0xF0) return Sequence{4, 0x90, 0xBF};
    if (lead == 0xF4) return Sequence{4, 0x80, 0x8F};
    return Sequence{4};
}

// `at` must not exceed the size, or the subtraction below wraps. A word with a high bit set is
// left to the byte loop, which finds the exact place.
std::size_t skip_ascii(ByteView bytes, std::size_t at) {
    constexpr std::uint64_t kHighBits = 0x8080'8080'8080'8080;
    while (bytes.size() - at >= 8 && (load<std::uint64_t>(&bytes[at]) & kHighBits) == 0) at += 8;
    while (at < bytes.size() && bytes[at] < 0x80) ++at;
    return at;
}

}  // namespace

Character first(std::string_view text) {
    const ByteView bytes = as_bytes(text);
    if (bytes[0] < 0x80) return {bytes[0], 1, true};
    const auto sequence = sequence_led_by(bytes[0]);
    if (!sequence) return {kReplacement, 1, false};

    // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for sizes 2, 3 and 4. E2 82 AC grows
    // from 0x2 to 0x82 to 0x20AC.
    char32_t code = bytes[0] & (0x7F >> sequence->size);
    for (std::size_t i = 1; i < sequence->size; ++i) {
        const std::uint8_t min = i == 1 ? sequence->second_min : 0x80;
        const std::uint8_t max = i == 1 ? sequence->second_max : 0xBF;
        // The offending byte is not counted, so it is decoded afresh: E2 82 41 gives a bad
        // sequence of size 2, then 'A'.
        if (i == bytes.size() || bytes[i] < min || bytes[i] > max) return {kReplacement, i, false};
        code = code << 6 | (bytes[i] & 0x3F);
    }
    return {code, sequence->size, true};
}

std::optional<Error> find_error(std::string_view text) {
    const ByteView bytes = as_bytes(text);
    for (std::size_t at = skip_ascii(bytes, 0); at < text.size();) {
        const Character character = first(text.substr(at));
        if (!character.valid) {
            // E2 82 at the very end is cut short; a lone FF there is not, as it leads no sequence.
            return Error{at, character.size,
                         at + character.size == text.size() && sequence_led_by(bytes[at])};
        }
        at = skip_ascii(bytes, at + character.size);
    }
    return std::nullopt;
}

std::string lossy(std::string_view text) {
    std::string out;
    while (const auto error = find_error(text)) {
        out += text.substr(0, error->offset);
        append(out, kReplacement);
        text.remove_prefix(error->offset + error->size);
    }
    out += text;
    return out;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) text.remove_prefix(first(text).size);
    return count;
}

std::string_view prefix(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count) end += first(text.substr(end)).size;
    return text.substr(0, end);
}

void append(std::string& out, char32_t code) {
    if (!is_scalar(code)) code = kReplacement;
    constexpr std::uint8_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    // U+20AC passes two of the thresholds, so two bytes follow the lead: E2, then 82 and AC.
    const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    out += static_cast<char>(kLeads[trailing] | code >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) out += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
}

}  // namespace base::utf8
