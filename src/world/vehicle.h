#pragma once

#include <algorithm>
#include <cstdint>

namespace world::vehicle {

/// A control value held to -1, 0 or 1.
constexpr std::int32_t sane(std::int32_t value) {
    return std::clamp(value, -1, 1);
}

/// What the driver asks of a vehicle.
struct Controls {
    /// Positive is forward.
    std::int32_t throttle = 0;
    /// Positive is to the right.
    std::int32_t steer = 0;

    /// The controls for four keys, each normally 0 or 1. The result is not held by `sane`.
    static constexpr Controls from_keys(std::int32_t forward, std::int32_t back, std::int32_t left,
                                        std::int32_t right) {
        // Subtracting wide and narrowing wraps round where a plain difference would overflow.
        return {static_cast<std::int32_t>(std::int64_t{forward} - back),
                static_cast<std::int32_t>(std::int64_t{right} - left)};
    }

    constexpr bool operator==(const Controls&) const = default;
};

}  // namespace world::vehicle
