/*
 * Follows each finger from touch to lift and spots taps. The list of touches holds the latest
 * position of the fingers that are down, while the candidate keeps where and when the one possible
 * tap began.
 */
#include "mobile/touch.h"

#include <algorithm>
#include <cmath>

namespace mobile::touch {
namespace {

constexpr std::size_t kMostTouches = 16;
constexpr double kLongestTap = 0.25;
constexpr float kFarthestTap = 20;

Point between(Point from, Point to) {
    return {to.x - from.x, to.y - from.y};
}

float length(Point movement) {
    return std::sqrt(movement.x * movement.x + movement.y * movement.y);
}

}  // namespace

std::optional<Event> Tracker::event(std::uint64_t id, Phase phase, Point position, double time) {
    const auto touch = std::ranges::find(touches_, id, &Touch::id);
    const bool is_live = touch != touches_.end();
    if (phase == Phase::Began) return is_live ? std::nullopt : begin(id, position, time);
    if (!is_live) return std::nullopt;

    // Built before the stored position is overwritten or erased, because the delta needs the old
    // one.
    Event event{id, position, between(touch->position, position), phase, std::nullopt};
    const bool is_candidate = candidate_ && candidate_->id == id;
    if (phase == Phase::Ended) {
        touches_.erase(touch);
        if (is_candidate) {
            if (time - candidate_->time <= kLongestTap) event.tap = position;
            // Cleared on a slow lift too, so that the next finger to begin can become a tap.
            candidate_.reset();
        }
    } else {
        touch->position = position;
        // Measured from the start, so small steps add up. Moving back does not restore the
        // candidate.
        if (is_candidate && length(between(candidate_->start, position)) > kFarthestTap) candidate_.reset();
    }
    return event;
}

void Tracker::sunk(Point position) {
    if (candidate_ && candidate_->start == position) candidate_.reset();
}

std::optional<Event> Tracker::begin(std::uint64_t id, Point position, double time) {
    if (touches_.size() == kMostTouches) return std::nullopt;
    touches_.push_back({id, position});
    // A finger that begins while another is the candidate is passed over for good.
    if (!candidate_) candidate_ = Candidate{id, position, time};
    return Event{id, position, {}, Phase::Began, std::nullopt};
}

}  // namespace mobile::touch
