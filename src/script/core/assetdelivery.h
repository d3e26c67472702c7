#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/files.h"

/// How assets are named, and where they are found.
namespace script::assetdelivery {

/// The asset id in a "dozividuru://" address, after the last "id=" of any other text, or standing alone.
std::optional<std::uint64_t> id_in(std::string_view content);

/// The addresses to try, in order. Both lie under the site's domain.
std::array<std::string, 2> urls_for(std::uint64_t id);

/// The file in the folder that keeps a downloaded asset.
base::Path cache_path(const base::Path& folder, std::uint64_t id);

/// Whether the bytes begin as a place or model file does.
bool looks_like_an_asset(base::ByteView bytes);

}  // namespace script::assetdelivery
