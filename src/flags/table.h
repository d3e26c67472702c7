#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace flags::table {

/// One flag and the value that it ships with.
struct Row {
    std::string_view name;
    std::variant<bool, std::int64_t, std::string_view> value;
};

/// The shipped flags, in the byte order of their names.
extern const std::span<const Row> kDefaults;

/// Further shipped flags; one of these replaces a row of `kDefaults` with the same name.
extern const std::span<const Row> kMoreDefaults;

}  // namespace flags::table
