#pragma once

#include <optional>

#include "base/files.h"
#include "render/content/resolver.h"

namespace client {

/// The resolver over the content folders that belong to an executable's folder, and over the user's
/// downloads.
render::content::Resolver resolver_for(const base::Path& executable_folder);

/// The content folder's "animations", if there is one.
std::optional<base::Path> animations_root(const base::Path& executable_folder);

}  // namespace client
