#pragma once

#include <cstddef>
#include <limits>

#include "mobile/platform_kind.h"

namespace mobile::framerate {

/// The budget that stands for no limit.
inline constexpr double kUnlimited = std::numeric_limits<double>::max();

/// The frame budget at a level. Levels above 21 count as 21.
double budget(PlatformKind platform, std::size_t level);

}  // namespace mobile::framerate
