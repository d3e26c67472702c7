/*
 * Finds the content folders that go with an executable's folder, and builds the resolver that
 * reads from them.
 */
#include "client/startup/content_folders.h"

#include "client/coregui/corescripts.h"
#include "client/web/assets.h"
#include "render/scene/sky.h"

namespace client {

render::content::Resolver resolver_for(const base::Path& executable_folder) {
    std::optional<base::Path> platform_content;
    if (const auto sky = render::sky::find_platform_sky(executable_folder)) {
        // Two levels up from the sky that was found: a sky at a/b/c gives a.
        platform_content = sky->parent_path().parent_path();
    }
    const render::content::Resolver resolver(platform_content, corescripts::content_root(executable_folder));
    // If the cache cannot be had, the resolver over the folders alone is returned.
    return resolver.with_cache(TRY_OR(resolver, asset_cache()));
}

std::optional<base::Path> animations_root(const base::Path& executable_folder) {
    const base::Path folder =
        TRY_OR(std::nullopt, corescripts::content_root(executable_folder)) / "animations";
    return base::is_folder(folder) ? std::optional(folder) : std::nullopt;
}

}  // namespace client
