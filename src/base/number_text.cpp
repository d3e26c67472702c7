#include "base/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/text.h"

namespace base {
namespace {

/// For an unsigned number that is out of range: whether it is too large, rather than too small.
bool is_huge(std::string_view text) {
    const std::size_t mark = text.find_first_of("eE");
    const std::string_view digits = text.substr(0, mark);
    const auto point = static_cast<std::int64_t>(std::min(digits.find('.'), digits.size()));
    const auto leading = static_cast<std::int64_t>(digits.find_first_of("123456789"));
    if (mark == std::string_view::npos) return leading < point;

    const std::string_view exponent = text.substr(mark + 1);
    const auto power = parse_integer<std::int64_t>(exponent);
    return power ? *power > leading - point : !exponent.starts_with('-');
}

template <class Float>
std::optional<Float> parse_unsigned(std::string_view text) {
    using Limits = std::numeric_limits<Float>;
    if (text.empty()) return std::nullopt;
    if (!is_digit(text[0]) && text[0] != '.') {
        if (equal_ignoring_case(text, "inf") || equal_ignoring_case(text, "infinity"))
            return Limits::infinity();
        if (equal_ignoring_case(text, "nan")) return Limits::quiet_NaN();
        return std::nullopt;
    }
    Float value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (stop != end) return std::nullopt;
    if (error == std::errc::result_out_of_range) return is_huge(text) ? Limits::infinity() : 0;
    return value;
}

template <class Float>
std::optional<Float> parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const auto value = parse_unsigned<Float>(text);
    return value && negative ? -*value : value;
}

// The fixed form of to_chars spells out every digit of a large float, so start from the scientific one.
template <class Float>
std::string shortest(Float value) {
    if (std::isnan(value)) return "NaN";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "inf";

    char buffer[32];
    const auto written =
        std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific);
    const auto [mantissa, exponent] = *split_once({buffer, written.ptr}, "e");
    std::string digits(mantissa);
    std::erase(digits, '.');

    const int whole = *parse_integer<int>(exponent) + 1;
    if (whole <= 0) return sign + "0." + std::string(-whole, '0') + digits;
    if (whole < std::ssize(digits)) return sign + digits.insert(whole, ".");
    digits.resize(whole, '0');
    return sign + digits;
}

}  // namespace

std::optional<double> parse_double(std::string_view text) {
    return parse<double>(text);
}

std::optional<float> parse_float(std::string_view text) {
    return parse<float>(text);
}

std::string number_text(double value) {
    return shortest(value);
}

std::string number_text(float value) {
    return shortest(value);
}

}  // namespace base
