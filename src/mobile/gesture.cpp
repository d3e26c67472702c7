/*
 * Keeps the host's taps and pinch steps in one bounded queue, oldest first, and counts those lost
 * when nobody takes them in time.
 */
#include "mobile/gesture.h"

#include <cstddef>

namespace mobile::gesture {
namespace {

constexpr std::size_t kMostQueued = 32;

}  // namespace

void Gestures::tap(Point position) {
    add(Tap{position});
}

void Gestures::pinch(std::uint8_t phase, std::array<Point, 2> points, float first, float second) {
    add(Pinch{phase, points, first, second});
}

std::optional<Gesture> Gestures::take() {
    if (queue_.empty()) return std::nullopt;
    const Gesture oldest = queue_.front();
    queue_.pop_front();
    return oldest;
}

void Gestures::add(const Gesture& gesture) {
    // Room is made before the push, so the 33rd waiting gesture drops the first.
    if (queue_.size() == kMostQueued) {
        queue_.pop_front();
        ++dropped_;
    }
    queue_.push_back(gesture);
}

}  // namespace mobile::gesture
