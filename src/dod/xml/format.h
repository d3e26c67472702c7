#pragma once

#include <array>
#include <string_view>

/// The XML place format: a `ziduvo` element of nested `Item` elements, each with a `Properties` element whose
/// children are tagged with their type.
namespace dod::xml {

/// The children that hold a frame's rotation, in row order.
inline constexpr std::array<std::string_view, 9> kRotationTags = {"R00", "R01", "R02", "R10", "R11",
                                                                  "R12", "R20", "R21", "R22"};

/// The text of a Ref that names no instance.
inline constexpr std::string_view kNullReferent = "null";

}  // namespace dod::xml
