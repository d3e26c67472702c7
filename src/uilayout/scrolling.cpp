/*
 * Computes where scroll bars and their thumbs lie. `Scrolling::of` reads and repairs the
 * properties once, and the other methods derive their results from those fields at each call.
 * `thumb` combines them: the share of `range` that `offset` covers is the share of `travel` that
 * the thumb has moved.
 */
#include "uilayout/scrolling.h"

#include <algorithm>

#include "uilayout/properties.h"

namespace uilayout {
namespace {

bool is_finite(Pair pair) {
    return std::isfinite(pair[0]) && std::isfinite(pair[1]);
}

/// What the other bar takes from the end of this one.
float corner(const Scrolling& scrolling, std::size_t axis) {
    return scrolling.has_bar(1 - axis) ? scrolling.thickness : 0;
}

float thumb_length(const Scrolling& scrolling, std::size_t axis) {
    const float view = scrolling.frame.size[axis];
    const float for_corner = scrolling.has_bar(1 - axis) ? 1 - scrolling.thickness : 0;
    // The thumb is to the view as the view is to the canvas: a view of 200 on a canvas of 400
    // gives 100, or 89 if there is another bar 12 thick. The least length is then 25. Holding the
    // canvas to at least 1 avoids a division by zero.
    return std::fmax(view * view / std::fmax(scrolling.canvas[axis], 1.0f) + for_corner,
                     2 * scrolling.thickness + 1);
}

}  // namespace

Scrolling Scrolling::of(const dod::dom::Instance& frame, Box box, float zoom) {
    constexpr dod::types::UDim2 kTwiceAsTall{{0, 0}, {2, 0}};
    constexpr float kUsualThickness = 12;
    const Pair canvas = resolve(frame.get_or("CanvasSize"_name, kTwiceAsTall), box.size, zoom);
    const Pair position = pair(frame, "CanvasPosition"_name);
    const float thickness = number(frame, "ScrollBarThickness"_name, kUsualThickness);
    return {
        .frame = box,
        .canvas = is_finite(canvas) ? canvas : resolve(kTwiceAsTall, box.size, zoom),
        .position = is_finite(position) ? position : Pair{},
        .thickness = (std::isfinite(thickness) ? std::fmax(thickness, 0.0f) : kUsualThickness) * zoom,
    };
}

float Scrolling::range(std::size_t axis) const {
    // The other bar covers the end of the view, so the canvas must move that much further: 400 -
    // 200 + 12 = 212.
    return has_bar(axis) ? canvas[axis] - frame.size[axis] + corner(*this, axis) : 0;
}

float Scrolling::offset(std::size_t axis) const {
    return std::fmin(std::fmax(position[axis], 0.0f), range(axis));
}

float Scrolling::travel(std::size_t axis) const {
    return frame.size[axis] - thumb_length(*this, axis) - corner(*this, axis);
}

Box Scrolling::thumb(std::size_t axis) const {
    // Without a range the thumb rests at the start, and nothing is divided by zero. An offset of
    // 50 in a range of 200 moves a thumb with a travel of 100 by 25.
    const float fraction = range(axis) > 0 ? offset(axis) / range(axis) : 0;
    const std::size_t across = 1 - axis;
    Box thumb = frame;
    thumb.position[axis] += fraction * travel(axis);
    thumb.size[axis] = thumb_length(*this, axis);
    // The bar lies inside the frame along its far edge: the bottom for axis 0, the right for axis
    // 1.
    thumb.position[across] = frame.position[across] + frame.size[across] - thickness;
    thumb.size[across] = thickness;
    return thumb;
}

}  // namespace uilayout
