#pragma once

#include <cstddef>
#include <span>

#include "dod/dom.h"
#include "render/gui/rect.h"

/// What "--ui-list" adds to the output of a screenshot.
namespace client::ui_list {

/// One line with the model and all that is in it.
void print_character(const dod::dom::Dom& dom, dod::Id model);

/// A line for each screen GUI, their tally, and a line for each rectangle of their layout on that screen.
void print_gui(const dod::dom::Dom& dom, std::span<const render::gui::Rect> rects, render::gui::Pair screen);

/// One line with the tracks that play on the humanoid.
void print_animations(const dod::dom::Dom& dom, dod::Id humanoid, std::size_t joints_posed);

}  // namespace client::ui_list
