/*
 * Does the side arithmetic of rectangles and finds the one under a point. Both searches share
 * `topmost`, which walks the drawing order backwards, so that its first match is the one seen on
 * top.
 */
#include "render/gui/rect.h"

#include <algorithm>
#include <ranges>

namespace render::gui {
namespace {

const Rect* topmost(std::span<const Rect> rects, Pair point, bool only_active) {
    for (const Rect& rect : std::views::reverse(rects)) {
        const bool eligible = rect.instance && (rect.active || !only_active);
        if (eligible && rect.clip.contains(point) && rect.edges().contains(point)) return &rect;
    }
    return nullptr;
}

}  // namespace

Edges Edges::of(uilayout::Box box) {
    const auto [x, y] = box.position;
    // A position of 10 with a size of -4 gives sides 6 and 10.
    const float far_x = x + box.size[0], far_y = y + box.size[1];
    return {std::min(x, far_x), std::min(y, far_y), std::max(x, far_x), std::max(y, far_y)};
}

bool Edges::contains(Pair point) const {
    return point[0] >= left && point[0] < right && point[1] >= top && point[1] < bottom;
}

// Rectangles that do not meet give sides out of order, which `empty` reports.
Edges Edges::within(const Edges& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

const Rect* hit(std::span<const Rect> rects, Pair point) {
    return topmost(rects, point, false);
}

const Rect* hit_active(std::span<const Rect> rects, Pair point) {
    return topmost(rects, point, true);
}

}  // namespace render::gui
