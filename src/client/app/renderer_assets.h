#pragma once

#include <optional>

#include "base/files.h"
#include "dod/dom.h"
#include "render/content/resolver.h"
#include "render/renderer.h"

namespace client {

/// Has the renderer draw text with the font, and scripts measure text with it.
void use_font(render::Renderer& renderer, render::text::Font font);

/// The sky folder of the install around `folder`: the platform's, or else the content's.
std::optional<base::Path> find_sky(const base::Path& folder, const base::Path& content);

/// Gives the renderer the faces in a sky folder, and says how that went. False when they cannot be read.
bool load_sky(render::Renderer& renderer, const base::Path& sky);

/// Gives the renderer the studs of the install around `folder`, and says how that went.
void load_studs(render::Renderer& renderer, const base::Path& folder);

/// Gives the renderer the particle sheets of a content folder, and says how many.
void load_particles(render::Renderer& renderer, const base::Path& content);

/// Gives the renderer the sun and the moon of a content folder, and says how that went.
void load_celestial(render::Renderer& renderer, const base::Path& content);

/// Gives the renderer the font, sky, materials, water, studs and particle sheets of the install around
/// `folder`, then the place's own sky. Scripts measure text with the same font. Each step prints a line.
void load_renderer_assets(render::Renderer& renderer, const base::Path& folder, const dod::dom::Dom& place,
                          const render::content::Resolver& resolver);

}  // namespace client
