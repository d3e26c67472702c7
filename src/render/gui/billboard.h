#pragma once

#include <cstdint>
#include <vector>

#include "dod/dom.h"
#include "render/gui/rect.h"
#include "render/scene/camera.h"

namespace render::billboard {

/// Appends the rectangles of every enabled BillboardGui whose adornee is in front of the camera: far ones
/// first, those that are AlwaysOnTop last. Each rectangle takes the next number of `order`.
void draw(const dod::dom::Dom& dom, const scene::Camera& camera, gui::Pair screen,
          std::vector<gui::Rect>& rects, std::uint32_t& order);

}  // namespace render::billboard
