#pragma once

#include <cstddef>

#include "dod/instance.h"
#include "uilayout/box.h"

namespace uilayout {

/// The geometry of a ScrollingFrame, for drawing its bars and for dragging them. Axis 0 is the horizontal
/// bar.
struct Scrolling {
    Box frame;
    /// CanvasSize, resolved against the frame.
    Pair canvas{};
    /// CanvasPosition as stored, which may lie outside the range.
    Pair position{};
    /// Of both bars; never negative.
    float thickness = 0;

    /// Reads a frame that lies at `box`. A value that is not finite counts as absent.
    static Scrolling of(const dod::dom::Instance& frame, Box box, float zoom = 1);

    /// Whether the canvas exceeds the frame along the axis.
    bool has_bar(std::size_t axis) const { return canvas[axis] > frame.size[axis]; }

    /// The greatest position along an axis that has a bar; 0 along one that has none.
    float range(std::size_t axis) const;

    /// How far the canvas is moved: the position, held within the range.
    float offset(std::size_t axis) const;

    /// How far the thumb moves over the whole range.
    float travel(std::size_t axis) const;

    /// Where the thumb of a bar is.
    Box thumb(std::size_t axis) const;
};

}  // namespace uilayout
