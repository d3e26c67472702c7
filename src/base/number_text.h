#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace base {

/// Reads the whole text as a decimal number, whatever the locale: a sign, then digits with an optional point
/// and exponent ("5.", "-.5"), or "inf", "infinity" or "nan" in any case. No blanks and no hexadecimal.
/// Overflow gives an infinity and underflow zero.
std::optional<double> parse_double(std::string_view text);

/// `parse_double`, rounded once, straight to 32 bits.
std::optional<float> parse_float(std::string_view text);

/// Reads the whole text as an integer: "+" (or "-" for a signed type), then digits. None when out of range.
template <std::integral T>
std::optional<T> parse_integer(std::string_view text, int radix = 10) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, radix);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

/// The fewest digits that read back as the same number, without an exponent: "0.1", "-0", "123456790",
/// "inf", "-inf", "NaN".
std::string number_text(double value);
std::string number_text(float value);

}  // namespace base
