#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <variant>

#include "mobile/geometry.h"

namespace mobile::gesture {

/// A tap that the host recognised.
struct Tap {
    Point position;

    bool operator==(const Tap&) const = default;
};

/// One step of a pinch. The phase and the two values are kept as the host gives them.
struct Pinch {
    std::uint8_t phase = 0;
    std::array<Point, 2> points;
    float first = 0;
    float second = 0;

    bool operator==(const Pinch&) const = default;
};

/// One record of the queue.
using Gesture = std::variant<Tap, Pinch>;

/// The latest 32 gestures that the host's own recognisers reported.
class Gestures {
public:
    /// Queues a tap.
    void tap(Point position);

    /// Queues a step of a pinch.
    void pinch(std::uint8_t phase, std::array<Point, 2> points, float first, float second);

    /// Removes the oldest gesture.
    std::optional<Gesture> take();

    /// How many gestures were pushed out of a full queue.
    std::uint32_t dropped() const { return dropped_; }

private:
    void add(const Gesture& gesture);

    std::deque<Gesture> queue_;
    std::uint32_t dropped_ = 0;
};

}  // namespace mobile::gesture
