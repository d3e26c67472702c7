#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

/// The fixed palette of numbered, named colours.
namespace dod::vazozidoda {

/// Red, green and blue bytes.
using Rgb = std::array<std::uint8_t, 3>;

/// One colour of the palette.
struct Entry {
    std::uint32_t number;
    Rgb rgb;
    std::string_view name;
};

/// "Medium stone grey", which stands in for every number that the palette lacks.
inline constexpr std::uint32_t kDefault = 194;

/// All 208 entries in ascending order of number. A few names and colours occur twice.
std::span<const Entry> palette();

/// The colour of a number; that of `kDefault` for an unknown one.
Rgb rgb(std::uint32_t number);

/// The name of a number; that of `kDefault` for an unknown one.
std::string_view name(std::uint32_t number);

/// The lowest number with this name, ignoring the case of ASCII letters.
std::optional<std::uint32_t> by_name(std::string_view name);

/// The number whose colour is nearest by squared distance; the lowest on a tie.
std::uint32_t nearest(std::uint8_t r, std::uint8_t g, std::uint8_t b);

/// Whether a property of this name holds a palette number when a file stores it as a plain integer.
bool is_a_vazoz_colour(std::string_view property);

}  // namespace dod::vazozidoda
