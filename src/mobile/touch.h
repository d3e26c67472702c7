#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "mobile/geometry.h"

namespace mobile::touch {

/// What a finger did. The numbers are those of the C interface.
enum class Phase : std::uint8_t { Began, Moved, Ended };

/// A touch event that the tracker took.
struct Event {
    std::uint64_t id = 0;
    Point position;
    /// The movement since this finger's last event; zero when it began.
    Point delta;
    Phase phase = Phase::Began;
    /// Where the finger lifted, when this event completes a tap.
    std::optional<Point> tap;
};

/// Follows up to 16 fingers and recognises taps: a touch of at most 0.25 s that moved at most 20 units.
/// One finger at a time can become a tap.
class Tracker {
public:
    /// Records an event at `time` seconds. Refuses a finger that began twice, never, or as one too many.
    std::optional<Event> event(std::uint64_t id, Phase phase, Point position, double time);

    /// The GUI took the touch that began exactly at `position`, so it will not be a tap.
    void sunk(Point position);

    /// The number of fingers that are down.
    std::size_t live() const { return touches_.size(); }

private:
    struct Touch {
        std::uint64_t id;
        Point position;
    };

    struct Candidate {
        std::uint64_t id;
        Point start;
        double time;
    };

    std::optional<Event> begin(std::uint64_t id, Point position, double time);

    std::vector<Touch> touches_;
    std::optional<Candidate> candidate_;
};

}  // namespace mobile::touch
