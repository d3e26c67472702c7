#pragma once

#include <span>

#include "render/renderer.h"
#include "script/core/runtime.h"

namespace client::coregui {

/// Prints for a developer the tree's screens, the scripts' errors and the first rectangles of a frame.
void print_listing(const script::runtime::Runtime& runtime, std::span<const render::gui::Rect> rects,
                   const render::images::Atlas& atlas, const render::Target& window);

}  // namespace client::coregui
