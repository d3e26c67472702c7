#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

/// The enum types of the engine API. Everything returned here is constant and lives for ever.
namespace script::enums {

/// One item of an enum type. Names are unique within a type; numbers are not.
struct Item {
    std::string_view type;
    std::string_view name;
    std::uint32_t value;

    bool operator==(const Item&) const = default;
};

/// An enum type with its items in the order scripts list them.
struct Type {
    std::string_view name;
    std::span<const Item> items;
};

/// All enum types.
std::span<const Type> types();

/// The items of a type; empty for an unknown type.
std::span<const Item> items_of(std::string_view type);

/// The item of that name; null when there is none.
const Item* item_named(std::string_view type, std::string_view name);

/// The first item with that number; null when there is none.
const Item* item_numbered(std::string_view type, std::uint32_t value);

/// The number of the item of that name.
std::optional<std::uint32_t> value_of(std::string_view type, std::string_view name);

/// The name of the first item with that number.
std::optional<std::string_view> name_of(std::string_view type, std::uint32_t value);

}  // namespace script::enums
