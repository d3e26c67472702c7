#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/result.h"
#include "render/text/font.h"

namespace render::text {

/// The file of the regular face under a content folder, when it is there.
std::optional<std::filesystem::path> find_font(const std::filesystem::path& content);

/// Bakes the four faces from the content folder's fonts. The regular face stands in for one without a file.
base::Result<Font> bake_all(const std::filesystem::path& content);

}  // namespace render::text
