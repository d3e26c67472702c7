/*
 * Converts bytes to and from hexadecimal and base64 text. Both base64 directions keep a bit
 * buffer: new bits enter at the low end, `held` counts those not yet passed on, and older ones
 * drift off the top unharmed because output is masked or narrowed. Decoding gives either the whole
 * result or none.
 */
#include "base/encoding.h"

#include <array>
#include <cstdint>

#include "base/text.h"

namespace base {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::uint8_t kNoDigit = 0xFF;
// Maps a character to its six-bit value, built from the digit string so that the two cannot
// disagree.
constexpr auto kBase64Values = [] {
    std::array<std::uint8_t, 256> values;
    values.fill(kNoDigit);
    for (std::uint8_t value = 0; const char digit : kBase64Digits) values[digit] = value++;
    return values;
}();

}  // namespace

std::string to_hex(ByteView bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) text += {kHexDigits[byte >> 4], kHexDigits[byte & 15]};
    return text;
}

std::optional<Bytes> from_hex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    Bytes bytes(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t digit = kHexDigits.find(to_lower(text[i]));
        if (digit == std::string_view::npos) return std::nullopt;
        // The first digit of a pair moves up when the second arrives: "4d" gives 4, then 0x4D.
        bytes[i / 2] = static_cast<std::uint8_t>(bytes[i / 2] << 4 | digit);
    }
    return bytes;
}

std::string to_base64(ByteView bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::uint32_t bits = 0;
    int held = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        // For the single byte 0x4D this writes "T" (19) and leaves two bits held.
        for (held += 8; held >= 6; held -= 6) text += kBase64Digits[bits >> (held - 6) & 63];
    }
    // Pads the leftover bits with zeros: those two become 16, "Q", and the text ends as "TQ==".
    if (held > 0) text += kBase64Digits[bits << (6 - held) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<Bytes> from_base64(std::string_view text) {
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    int held = 0;
    int padding = 0;
    for (const std::uint8_t c : as_bytes(text)) {
        // A third "=", or a digit after padding, falls through to the last branch and is refused.
        if (c == '=' && padding < 2) {
            ++padding;
        } else if (kBase64Values[c] != kNoDigit && padding == 0) {
            bits = bits << 6 | kBase64Values[c];
            held += 6;
            if (held >= 8) bytes.push_back(static_cast<std::uint8_t>(bits >> (held -= 8)));
        } else if (c >= 0x80 || !is_white_space(c)) {
            return std::nullopt;
        }
    }
    // Each "=" stands for two bits that are left over.
    if (held != padding * 2) return std::nullopt;
    return bytes;
}

}  // namespace base
