#include "base/number_text.h"

#include <algorithm>
#include <array>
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

/// The exponent of the largest power of ten that `Float` holds exactly.
template <class Float>
constexpr int kExactPowers = std::numeric_limits<Float>::digits == 24 ? 10 : 22;

/// Digits with at most one point and no exponent, when the digits make an integer that `Float` holds
/// exactly and the point stands few enough places from the end that the power of ten is exact too. One
/// division of exact operands is then rounded once, to the same number as the full reading gives. Nothing
/// for anything else, including texts that are not numbers.
template <class Float>
std::optional<Float> parse_short(std::string_view text) {
    static constexpr auto kPowers = [] {
        std::array<Float, kExactPowers<Float> + 1> powers{};
        Float power = 1;
        for (Float& entry : powers) {
            entry = power;
            power *= 10;
        }
        return powers;
    }();
    // More digits than this could overflow the integer, and could not be exact anyway.
    constexpr std::size_t kMostDigits = 19;
    if (text.empty() || text.size() > kMostDigits + 1) return std::nullopt;
    std::uint64_t digits = 0;
    std::size_t point = text.size();
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto digit = static_cast<unsigned>(text[at] - '0');
        if (digit < 10) {
            digits = digits * 10 + digit;
        } else if (text[at] == '.' && point == text.size()) {
            point = at;
        } else {
            return std::nullopt;
        }
    }
    const bool has_point = point < text.size();
    const std::size_t fraction = has_point ? text.size() - point - 1 : 0;
    if (text.size() == std::size_t{has_point} || text.size() - has_point > kMostDigits) return std::nullopt;
    if (fraction > kExactPowers<Float> || digits > std::uint64_t{1} << std::numeric_limits<Float>::digits)
        return std::nullopt;
    // Most numbers of a file are whole, and dividing by one changes nothing.
    const auto whole = static_cast<Float>(digits);
    return fraction == 0 ? whole : whole / kPowers[fraction];
}

template <class Float>
std::optional<Float> parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    auto value = parse_short<Float>(text);
    if (!value) value = parse_unsigned<Float>(text);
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
