#pragma once

#include <array>
#include <cstdint>

namespace render {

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

    bool operator==(const Rgba&) const = default;
};

}  // namespace render
