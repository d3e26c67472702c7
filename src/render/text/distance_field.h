#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace render::text {

/// How many texels a field reaches to either side of an outline: its bytes run from 0 that far outside,
/// through the middle value on the outline, to 255 that far inside.
inline constexpr int kFieldReach = 3;

/// A point in texels, y downwards.
struct Point {
    float x = 0;
    float y = 0;
};

/// One straight piece of a closed outline.
struct Edge {
    Point from;
    Point to;
};

/// The signed distance from the centre of each texel to the outline (filled by the non-zero rule), row after
/// row. The shape grows by `weight` texels on every side.
std::vector<std::uint8_t> distance_field(std::span<const Edge> outline, int width, int height, float weight);

}  // namespace render::text
