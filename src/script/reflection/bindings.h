#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "script/reflection/security.h"

/// The members that the engine API lists for each class, inherited ones included.
namespace script::bindings {

/// What a listed method answers when the engine has no body for it.
enum class Stub : std::uint8_t {
    Nil,
    False,
    Zero,
    /// The empty string.
    Empty,
    /// A new empty table on every call.
    Table,
};

/// One listed method.
struct MethodRow {
    std::string_view class_name;
    std::string_view member;
    security::Level level;
    Stub stub;
};

/// What `property` answers for a property that is not listed.
inline constexpr security::Level kUnlisted = 7;

/// The method's row, which is constant; null when the class has no such method.
const MethodRow* method(std::string_view class_name, std::string_view member);

/// The property's level, or `kUnlisted`.
security::Level property(std::string_view class_name, std::string_view member);

/// Whether the class lists an event of that name.
bool is_event(std::string_view class_name, std::string_view member);

/// The listed events of the class in byte order, each once.
std::vector<std::string_view> events_of(std::string_view class_name);

/// The enum type whose items the property holds, if it is known to hold any.
std::optional<std::string_view> enum_of(std::string_view class_name, std::string_view member);

}  // namespace script::bindings
