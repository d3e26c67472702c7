#pragma once

#include "base/files.h"
#include "dod/dom.h"
#include "render/content/resolver.h"
#include "render/renderer.h"

namespace client {

/// Gives the renderer the sun and the moon of a content folder, and says how that went.
void load_celestial(render::Renderer& renderer, const base::Path& content);

/// Gives the renderer the font, sky, materials, water, studs and particle sheets of the install around
/// `folder`, then the place's own sky. Scripts measure text with the same font. Each step prints a line.
void load_renderer_assets(render::Renderer& renderer, const base::Path& folder, const dod::dom::Dom& place,
                          const render::content::Resolver& resolver);

}  // namespace client
