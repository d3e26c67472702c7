#pragma once

#include <cstdint>
#include <optional>

#include "dod/dom.h"
#include "render/content/resolver.h"
#include "render/renderer.h"

namespace render::boot {

/// Gives the renderer the place's own sky and answers its face size. None, and no change, unless all six of
/// its pictures can be read.
std::optional<std::uint32_t> load_place_sky(Renderer& renderer, const dod::dom::Dom& dom,
                                            const content::Resolver& resolver);

}  // namespace render::boot
