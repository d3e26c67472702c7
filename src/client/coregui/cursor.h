#pragma once

#include <vector>

#include "render/gui/rect.h"
#include "script/core/runtime.h"

namespace client::coregui {

/// What decides the cursor's picture, besides the scripts.
struct Cursor {
    /// In GUI units.
    render::gui::Pair position{};
    /// Whether it hovers over a part that takes clicks.
    bool over_click_target = false;
    bool over_active_gui = false;
    /// In studs from the local character. In first person a locked mouse shows no ring.
    float camera_distance = 0;
};

/// Appends the cursor unless scripts have hidden it, and answers whether it did.
bool draw_cursor(const script::runtime::Runtime& runtime, const Cursor& cursor,
                 std::vector<render::gui::Rect>& rects);

}  // namespace client::coregui
