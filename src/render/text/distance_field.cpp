/*
 * Turns a closed outline into one byte per texel. Each edge is visited once: it lowers the nearest
 * distance of the texels around it and marks, on each row it crosses, where the winding number
 * changes. A last sweep from left to right sums those changes to tell inside from outside and
 * gives the distance its sign.
 */
#include "render/text/distance_field.h"

#include <algorithm>
#include <cmath>

#include "base/saturate.h"

namespace render::text {
namespace {

/// One texel beyond the reach, so that a weight cannot pull unmeasured texels into the field.
constexpr float kSearched = kFieldReach + 1;

struct Texel {
    // A texel that no edge comes near keeps this cap of 4 texels. With a weight of -0.5 it is
    // still 3.5 deep, past the reach of 3, and so comes out as 255.
    float nearest_squared = kSearched * kSearched;
    /// How the winding number changes between the texel to the left and this one.
    int winding_step = 0;
};

struct Grid {
    int width;
    int height;
    std::vector<Texel> texels;

    Texel& at(int x, int y) { return texels[static_cast<std::size_t>(y * width + x)]; }
};

/// The first of `count` texels whose centre is at or after the coordinate.
int first_centre_from(float coordinate, int count) {
    // Centres lie at halves: 2.5 gives texel 2, and 2.6 gives texel 3. A result of `count` means
    // that there is none.
    return std::clamp(base::saturate<int>(std::ceil(coordinate - 0.5f)), 0, count);
}

void measure_distances(Grid& grid, const Edge& edge) {
    const auto [from, to] = edge;
    const Point along{to.x - from.x, to.y - from.y};
    // The floor keeps an edge without length from dividing by zero; its distance is then that to
    // its point.
    const float per_length_squared = 1 / std::max(along.x * along.x + along.y * along.y, 1e-12f);
    const int left = first_centre_from(std::min(from.x, to.x) - kSearched, grid.width);
    const int right = first_centre_from(std::max(from.x, to.x) + kSearched, grid.width);
    const int top = first_centre_from(std::min(from.y, to.y) - kSearched, grid.height);
    const int bottom = first_centre_from(std::max(from.y, to.y) + kSearched, grid.height);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Point centre{static_cast<float>(x) + 0.5f - from.x, static_cast<float>(y) + 0.5f - from.y};
            // The clamp keeps the nearest point on the edge itself, not on the line through it.
            const float t =
                std::clamp((centre.x * along.x + centre.y * along.y) * per_length_squared, 0.0f, 1.0f);
            const Point away{centre.x - along.x * t, centre.y - along.y * t};
            float& nearest = grid.at(x, y).nearest_squared;
            nearest = std::min(nearest, away.x * away.x + away.y * away.y);
        }
    }
}

void count_crossings(Grid& grid, const Edge& edge) {
    const auto [from, to] = edge;
    // The rows are half open, so a corner shared by two edges going the same way is counted once.
    // A level edge covers no row, which also keeps the division below from meeting zero.
    const int bottom = first_centre_from(std::max(from.y, to.y), grid.height);
    for (int y = first_centre_from(std::min(from.y, to.y), grid.height); y < bottom; ++y) {
        const float t = (static_cast<float>(y) + 0.5f - from.y) / (to.y - from.y);
        // A crossing left of the grid lands in column 0 and still counts for the row; one past the
        // right side affects no texel and is dropped.
        const int x = first_centre_from(std::lerp(from.x, to.x, t), grid.width);
        if (x < grid.width) grid.at(x, y).winding_step += to.y > from.y ? 1 : -1;
    }
}

}  // namespace

std::vector<std::uint8_t> distance_field(std::span<const Edge> outline, int width, int height, float weight) {
    Grid grid{width, height, std::vector<Texel>(static_cast<std::size_t>(width * height))};
    for (const Edge& edge : outline) {
        measure_distances(grid, edge);
        count_crossings(grid, edge);
    }

    std::vector<std::uint8_t> field;
    field.reserve(grid.texels.size());
    for (int y = 0; y < height; ++y) {
        int winding = 0;
        for (int x = 0; x < width; ++x) {
            winding += grid.at(x, y).winding_step;
            const float distance = std::sqrt(grid.at(x, y).nearest_squared);
            const float depth = (winding != 0 ? distance : -distance) + weight;
            // One texel is worth 42.5 steps: a depth of 0 gives 128, a depth of 2 gives 213, and
            // depths beyond the reach saturate.
            field.push_back(base::saturate<std::uint8_t>(128 + depth * (127.5f / kFieldReach)));
        }
    }
    return field;
}

}  // namespace render::text
