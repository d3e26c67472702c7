#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

#include "dod/dom.h"
#include "uilayout/scrolling.h"

namespace script::runtime {
class Runtime;
}

/// Scrolling with the wheel and by the bars. `screen`, the GUI's size, and the pointer are in GUI units;
/// `hit` is the GUI object under the pointer.
namespace client::scrolling {

using uilayout::Pair;

/// The geometry of a ScrollingFrame.
uilayout::Scrolling measures(const dod::dom::Dom& dom, dod::Id frame, Pair screen);

/// The first ScrollingFrame at or above the instance that has scrolling enabled.
std::optional<dod::Id> enabled_frame_at(const dod::dom::Dom& dom, dod::Id id);

/// Moves a frame's canvas as far as its range allows, and tells scripts if that was a move.
void scroll_by(script::runtime::Runtime& runtime, dod::Id frame, Pair screen, Pair delta);

/// The mouse wheel, which scrolls further the longer it is turned quickly.
class Wheel {
public:
    using Clock = std::chrono::steady_clock;

    /// Counts both directions as last turned at `now`, so that quick notches right away speed up.
    explicit Wheel(Clock::time_point now) : last_down_(now), last_up_(now) {}

    /// Scrolls the frame around `hit` by one notch, downwards for `lines` below 0. False when no frame takes
    /// the wheel.
    bool turn(script::runtime::Runtime& runtime, dod::Id hit, Pair screen, float lines,
              Clock::time_point now);

private:
    std::optional<dod::Id> frame_;
    Clock::time_point last_down_;
    Clock::time_point last_up_;
    float acceleration_ = 1;
};

/// The drag of a scroll bar's thumb.
class Drag {
public:
    /// Starts a drag when `hit` is an enabled ScrollingFrame with a thumb under the pointer, and answers
    /// whether.
    bool start(const dod::dom::Dom& dom, dod::Id hit, Pair screen, Pair pointer);

    /// Has the held thumb, if any, follow the pointer. The drag ends when its frame is gone.
    void move(script::runtime::Runtime& runtime, Pair screen, Pair pointer);

    /// Lets go.
    void end() { frame_.reset(); }

    /// Whether a thumb is held.
    bool active() const { return frame_.has_value(); }

private:
    std::optional<dod::Id> frame_;
    std::size_t axis_ = 0;
    Pair pointer_{};
};

}  // namespace client::scrolling
