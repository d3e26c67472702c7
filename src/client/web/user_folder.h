#pragma once

#include <optional>
#include <string_view>

#include "base/files.h"

namespace client {

/// Makes the folder `name` in "Tarnel" under `LOCALAPPDATA`, else `HOME`. None without either, or on a
/// failure.
std::optional<base::Path> user_folder(std::string_view name);

}  // namespace client
