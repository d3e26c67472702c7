#pragma once

#include <cstdint>
#include <string_view>

#include "mobile/geometry.h"

namespace mobile::apple {

/// The first two numbers of an operating-system version.
struct Version {
    std::uint32_t major = 0;
    std::uint32_t minor = 0;

    bool operator==(const Version&) const = default;
};

/// Reads "13.4.1" as (13, 4). A number that is missing, unreadable or too large is 0.
Version parse_version(std::string_view text);

/// Whether to draw at the Retina resolution: it is allowed, the screen has it and the system is 6 or later.
bool retina_allowed(std::string_view version, bool allowed, float screen_scale);

/// Drawable pixels per logical unit: 2 with the Retina resolution, else 1.
float content_scale(std::string_view version, bool allowed, float screen_scale);

/// A logical size times the content scale.
Size drawable(Size logical, std::string_view version, bool allowed, float screen_scale);

}  // namespace mobile::apple
