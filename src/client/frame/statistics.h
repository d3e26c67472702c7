#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "client/app/game.h"
#include "client/coregui/pass.h"

namespace client {

/// Where the frames have spent their time. `tick` holds `poll` and `camera`; `scripts` holds `pass`.
struct FrameTimes {
    std::chrono::nanoseconds poll{}, camera{}, tick{}, scripts{}, build{}, wait{}, encode{};
    coregui::PassTimes pass;
};

/// Counts presented frames, and sums them up every two seconds.
class FrameStatistics {
public:
    using Clock = std::chrono::steady_clock;

    /// What two seconds came to.
    struct Summary {
        float frames_per_second;
        std::uint32_t frames;
        FrameTimes times;
    };

    explicit FrameStatistics(Clock::time_point now) : since_(now) {}

    /// The frame adds to these.
    FrameTimes times;

    /// Counts a frame. When the two seconds are over it answers their summary and starts afresh.
    std::optional<Summary> presented(Clock::time_point now);

    /// As of the last summary; 0 before the first.
    float frames_per_second() const { return frames_per_second_; }

private:
    Clock::time_point since_;
    std::uint32_t frames_ = 0;
    float frames_per_second_ = 0;
};

/// What a developer sees with `TARNEL_TRACE` set.
namespace trace {

/// The window's title. `players` is none without a link.
std::string title(const Game& game, float frames_per_second, std::optional<std::size_t> players);

/// The scene's size, and each phase's milliseconds per frame.
std::string timing_line(const render::scene::Scene& scene, const FrameStatistics::Summary& summary);

/// The state of the character and of the camera.
std::string character_line(const Game& game);

}  // namespace trace
}  // namespace client
