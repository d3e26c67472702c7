/*
 * Draws a loop of ripple pictures, each the sum of the same sine waves at a later time. wave works
 * from the index alone, so that each frame rebuilds the same set and only the time differs.
 * add_water registers one recipe to a frame.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include <fmt/format.h>

#include "canvas.h"
#include "recipes.h"

namespace content {
namespace {

constexpr int kFrames = 16;
constexpr int kWaves = 40;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Whole numbers of crests to the tile and of periods to the loop, so that both close without a seam.
struct Wave {
    float across;
    float down;
    float periods;
    float phase;
    float height;
};

Wave wave(int index) {
    const float crests = 3 + 26 * chance(index, 0) * chance(index, 1);
    const float heading = kTurn * chance(index, 2);
    // A wave of 9.5 crests heading along u gets 10 across, 0 down, 2 periods and a height of about
    // 0.018.
    return {std::round(crests * std::cos(heading)), std::round(crests * std::sin(heading)),
            crests > 7 ? 2.0f : 1.0f, chance(index, 3), 0.17f / crests};
}

base::Bytes frame(int number) {
    std::vector<Wave> waves;
    for (int index = 0; index < kWaves; ++index) waves.push_back(wave(index));
    // Ends at 15/16, since a time of 1 would repeat frame 0.
    const float time = static_cast<float>(number) / kFrames;
    return png_of(emboss(256, 24, [&](Point at) {
        Relief relief;
        for (const Wave& one : waves) {
            relief.height +=
                one.height * 1.6f *
                std::sin(kTurn * (one.across * at.u + one.down * at.v + one.periods * time + one.phase));
        }
        return relief;
    }));
}

}  // namespace

void add_water(Recipes& recipes) {
    for (int number = 0; number < kFrames; ++number) {
        // The recipe holds its own copy of the number, as the loop's variable is gone by the time
        // it is run later.
        recipes.push_back({fmt::format("{}water/ripples_{:02}.png", kPlatformTextures, number),
                           [number] { return frame(number); }});
    }
}

}  // namespace content
