#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include "dod/types.h"

/// What properties read as while an instance stores nothing for them.
namespace script::defaults {

/// A default value. Enum-like defaults are plain integers.
using Default = std::variant<bool, std::int32_t, float, std::string_view, dod::types::Vector2,
                             dod::types::Vector3, dod::types::UDim, dod::types::UDim2>;

/// The property's default, which is constant; null when it has none.
const Default* of(std::string_view class_name, std::string_view member);

}  // namespace script::defaults
