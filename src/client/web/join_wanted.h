#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "base/site_config.h"

namespace client::join {

/// What the launch arguments ask to join. The texts are as they were given, unchecked.
struct Wanted {
    /// Never 0.
    std::uint64_t place_id = 0;
    std::uint64_t user_id = 0;
    /// The authentication ticket.
    std::string ticket;
    /// The site's base address.
    std::string base{base::kSiteBase};
    /// When not empty, it is asked in place of the site's place launcher.
    std::string join_script_url;
    std::uint16_t core_script_year = 2016;

    /// None unless "--placeId" names a place. Only the first occurrence of a switch counts.
    static std::optional<Wanted> from_arguments(std::span<const std::string> arguments);
};

}  // namespace client::join
