#pragma once

#include <cstddef>

#include "dod/dom.h"
#include "render/gui/rect.h"
#include "uilayout/layout.h"

namespace render::gui {

/// How many bytes of an object's text are drawn.
inline constexpr std::size_t kMaxTextBytes = 16'384;

/// An object's ZIndex.
std::int32_t layer_of(const dod::dom::Instance& object);

/// The rectangle of a placed GUI object: its background, border, and text or image.
Rect rect_of(const dod::dom::Dom& dom, const uilayout::Placed& placed, Edges clip);

}  // namespace render::gui
