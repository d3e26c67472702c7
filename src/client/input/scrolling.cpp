/*
 * Moves the canvas of a ScrollingFrame, either a notch at a time or along with a dragged thumb.
 * Both ways work out a change in canvas units and pass it to `scroll_by`, the one place here that
 * writes `CanvasPosition` and notes the change. Geometry is measured afresh on each call and not
 * stored, so a resized frame is handled at the next one.
 */
#include "client/input/scrolling.h"

#include <cmath>
#include <utility>

#include "base/result.h"
#include "script/core/runtime.h"
#include "script/input/gui_query.h"

namespace client::scrolling {
namespace {

using dod::dom::Dom;
using script::runtime::Runtime;
using uilayout::Scrolling;

constexpr std::size_t kHorizontal = 0;
constexpr std::size_t kVertical = 1;

/// How far a slow notch scrolls, in GUI units.
constexpr float kNotch = 10;

/// Notches this close together are one quick turn.
constexpr std::chrono::milliseconds kQuickTurn(250);

bool is_alive(const Dom& dom, dod::Id id) {
    return dom.contains(id) && !dom.get(id).destroyed;
}

bool holds(const uilayout::Box& box, Pair point) {
    const auto along = [&](std::size_t axis) {
        return box.position[axis] <= point[axis] && point[axis] <= box.position[axis] + box.size[axis];
    };
    return along(kHorizontal) && along(kVertical);
}

}  // namespace

Scrolling measures(const Dom& dom, dod::Id frame, Pair screen) {
    const auto [position, size] = script::gui_query::absolute(dom, frame, {screen[0], screen[1]});
    return Scrolling::of(dom.get(frame), {{position.x, position.y}, {size.x, size.y}});
}

std::optional<dod::Id> enabled_frame_at(const Dom& dom, dod::Id id) {
    for (std::optional<dod::Id> at = id; at && is_alive(dom, *at); at = dom.get(*at).parent) {
        const dod::dom::Instance& object = dom.get(*at);
        // A missing property counts as enabled. A disabled frame is passed over, so the wheel can
        // reach an outer one.
        if (object.class_name == "ScrollingFrame"_name && object.get_or("ScrollingEnabled"_name, true))
            return at;
    }
    return std::nullopt;
}

void scroll_by(Runtime& runtime, dod::Id frame, Pair screen, Pair delta) {
    if (!is_alive(runtime.dom(), frame)) return;
    Scrolling moved = measures(runtime.dom(), frame, screen);
    const Pair before = moved.position;
    moved.position = {before[0] + delta[0], before[1] + delta[1]};
    // `offset` gives the position within the frame's range: 90 plus 20 with a range of 100 ends at
    // 100.
    const Pair after{moved.offset(kHorizontal), moved.offset(kVertical)};
    if (after == before || !std::isfinite(after[0]) || !std::isfinite(after[1])) return;
    runtime.dom().set(frame, "CanvasPosition"_name, dod::types::Vector2{after[0], after[1]});
    runtime.note_changed(frame, "CanvasPosition"_name);
}

bool Wheel::turn(Runtime& runtime, dod::Id hit, Pair screen, float lines, Clock::time_point now) {
    const dod::Id frame = TRY_OR(false, enabled_frame_at(runtime.dom(), hit));
    const Scrolling geometry = measures(runtime.dom(), frame, screen);
    if (!geometry.has_bar(kVertical)) return false;
    if (std::exchange(frame_, frame) != frame) acceleration_ = 1;

    const bool down = lines < 0;
    float step = down ? kNotch : -kNotch;
    // Each direction has its own time, so a notch back is quick only if that same direction was
    // last turned within 250 ms.
    const auto last = std::exchange(down ? last_down_ : last_up_, now);
    if (now - last <= kQuickTurn) {
        step *= acceleration_;
        // On a canvas 2000 high, quick notches move 10, 20, 80 and then 200: the factor goes 1, 2,
        // 8, and then 32 is cut to 2000 / 100 = 20. A canvas of 100 or less stays at 1.
        const float faster = acceleration_ == 1 ? 2 : 4 * acceleration_;
        acceleration_ = std::fmax(std::fmin(faster, geometry.canvas[kVertical] / 100), 1.0f);
    } else {
        acceleration_ = 1;
    }
    scroll_by(runtime, frame, screen, {0, step});
    // True even when the canvas was already at its end, which keeps `Pointer::wheel` from zooming
    // the camera there.
    return true;
}

bool Drag::start(const Dom& dom, dod::Id hit, Pair screen, Pair pointer) {
    // The frame itself must be hit; an ordinary object inside it starts no drag.
    if (enabled_frame_at(dom, hit) != hit) return false;
    const Scrolling geometry = measures(dom, hit, screen);
    for (const std::size_t axis : {kVertical, kHorizontal}) {
        if (!geometry.has_bar(axis) || !holds(geometry.thumb(axis), pointer)) continue;
        frame_ = hit;
        axis_ = axis;
        pointer_ = pointer;
        return true;
    }
    return false;
}

void Drag::move(Runtime& runtime, Pair screen, Pair pointer) {
    if (!frame_ || !is_alive(runtime.dom(), *frame_)) return end();
    const Scrolling geometry = measures(runtime.dom(), *frame_, screen);
    Pair delta{};
    // With 200 of travel and a range of 600 the canvas moves 3 for each unit of the pointer, so 10
    // becomes 30. The lower bound of 1 avoids dividing by zero.
    delta[axis_] =
        (pointer[axis_] - pointer_[axis_]) * geometry.range(axis_) / std::fmax(geometry.travel(axis_), 1.0f);
    scroll_by(runtime, *frame_, screen, delta);
    pointer_ = pointer;
}

}  // namespace client::scrolling
