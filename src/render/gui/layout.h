#pragma once

#include <cstddef>
#include <vector>

#include "dod/class_watch.h"
#include "dod/dom.h"
#include "render/gui/rect.h"
#include "render/gui/screens.h"
#include "uilayout/properties.h"

namespace render::gui {

using uilayout::inset_of;

/// How many GUI objects may lie inside one another. Scripts' geometry follows no more, and no more are drawn.
inline constexpr std::size_t kMaxNesting = 65;

/// The rectangles of one screen GUI within the insets, in drawing order; none when it is disabled. Roots
/// inside it are left to their own call. Every visible object gets a rectangle, and so does each scroll-bar
/// thumb.
std::vector<Rect> layout(const dod::dom::Dom& dom, dod::Id root, Pair screen);

/// Appends the rectangles of any root whose children are placed in `area`. Their `order` counts on from
/// `order`.
void lay_out_in(const dod::dom::Dom& dom, dod::Id root, uilayout::Box area, std::uint32_t order,
                std::vector<Rect>& rects);

/// The rectangles of all `screens`, laid out anew only when the screen or something that they show has
/// changed.
class ScreenCache {
public:
    ScreenCache();

    /// Valid until the next call.
    const std::vector<Rect>& rects(const dod::dom::Dom& dom, Pair screen);

    /// How often `rects` had to lay out.
    std::size_t layouts() const { return layouts_; }

private:
    std::vector<Rect> rects_;
    dod::dom::ClassWatch watch_;
    Pair screen_{};
    std::size_t layouts_ = 0;
};

}  // namespace render::gui
