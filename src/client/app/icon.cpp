/*
 * Draws the window's icon from three rounded boxes, sampled at the centre of each pixel, without
 * loading an image.
 */
#include "client/app/icon.h"

#include <algorithm>
#include <cmath>

namespace client {
namespace {

constexpr std::uint32_t kSide = 256;

/// A box with round corners, in pixels.
struct Tile {
    float centre_x, centre_y, half_width, half_height, radius;

    /// How much of the pixel at that point it covers, from 0 to 1.
    float cover(float x, float y) const {
        // Measures from an inner box, smaller by the radius. For kBar at x = 200, y = 80 this
        // gives 72 - 72 + 10 = 10, and the cover is 10.5 - 10 = 0.5: half at the very edge.
        const float out_x = std::max(std::abs(x - centre_x) - half_width + radius, 0.0f);
        const float out_y = std::max(std::abs(y - centre_y) - half_height + radius, 0.0f);
        return std::clamp(radius + 0.5f - std::hypot(out_x, out_y), 0.0f, 1.0f);
    }
};

constexpr Tile kGround{128, 128, 120, 120, 52};
constexpr Tile kBar{128, 80, 72, 22, 10};
constexpr Tile kStem{128, 132, 23, 70, 10};

}  // namespace

platform::Icon window_icon() {
    platform::Icon icon{.size = {kSide, kSide}};
    icon.rgba.reserve(kSide * kSide * 4);
    for (float y = 0.5f; y < kSide; ++y) {
        for (float x = 0.5f; x < kSide; ++x) {
            const float letter = std::max(kBar.cover(x, y), kStem.cover(x, y));
            // Red, green and blue in turn, each blended towards white by the letter. At the bottom
            // row they start from about 40, 96 and 203.
            for (const float blue : {40.0f, 160 - y / 4, 235 - y / 8}) {
                icon.rgba.push_back(static_cast<std::uint8_t>(std::lerp(blue, 255.0f, letter)));
            }
            icon.rgba.push_back(static_cast<std::uint8_t>(255 * kGround.cover(x, y)));
        }
    }
    return icon;
}

}  // namespace client
