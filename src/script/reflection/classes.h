#pragma once

#include <optional>
#include <string_view>

#include "dod/name.h"

/// The class tree of the engine API.
namespace script::classes {

/// Outside text as a class name; none when no instance can be of that class or of one derived from it.
std::optional<dod::Name> find_name(std::string_view text);

/// The superclass; none for `Instance`, for a class that ends its chain and for an unknown one.
std::optional<std::string_view> parent_of(std::string_view class_name);

/// Whether the class is the ancestor or derives from it. Every name, known or not, is itself and an
/// `Instance`. Costs a few array reads.
bool is_a(dod::Name class_name, dod::Name ancestor);

/// The same for outside text, which is not interned.
bool is_a(std::string_view class_name, std::string_view ancestor);

}  // namespace script::classes
