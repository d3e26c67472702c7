#pragma once

#include <cstdint>
#include <string>

#include "mobile/geometry.h"
#include "mobile/platform_kind.h"

namespace mobile {

/// What a host says about itself when it starts. Width and height are physical pixels.
struct Startup {
    std::string device;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    float density = 1;
    std::string os_version;
    PlatformKind platform = PlatformKind::Desktop0;

    /// The drawable's size: the logical size, times the content scale on iOS.
    Size drawable(bool retina_allowed) const;
};

}  // namespace mobile
