#pragma once

#include <array>
#include <cstdint>

#include "base/saturate.h"

namespace render {

/// The nearest of 256 steps from 0 to 1.
inline std::uint8_t byte_of(float fraction) {
    return base::saturate<std::uint8_t>(fraction * 255 + 0.5f);
}

/// A colour as the screen shows it, each channel from 0 to 1, with straight alpha.
struct Rgba {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Red, green and blue bytes over 255.
    static constexpr Rgba from_bytes(std::array<std::uint8_t, 3> rgb, float alpha = 1) {
        return {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, alpha};
    }

    /// The nearest bytes, alpha last. A channel that is not a number gives 0.
    std::array<std::uint8_t, 4> to_bytes() const { return {byte_of(r), byte_of(g), byte_of(b), byte_of(a)}; }

    bool operator==(const Rgba&) const = default;
};

}  // namespace render
