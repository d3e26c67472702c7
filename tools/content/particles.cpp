/*
 * Queues the sheets for smoke, fire and sparkles. Each is a function from a point to a colour
 * whose fourth value is its opacity, painted at 128 pixels a side and encoded as PNG once its
 * recipe runs.
 */
#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "recipes.h"

namespace content {
namespace {

float ragged_disc(Point at, int seed) {
    const float radius = 2 * std::hypot(at.u - 0.5f, at.v - 0.5f);
    // The clouds fray the outline; the second factor is 0 from radius 1 on, so the square's border
    // never shows.
    return ramp(0.9f, 0.1f, radius + 0.3f * clouds(at, 4, 4, seed)) * ramp(1, 0.75f, radius);
}

Colour smoke(Point at) {
    const float grey = 0.9f + 0.14f * clouds(at, 5, 3, 7);
    return {grey, grey, grey, ragged_disc(at, 1)};
}

// Dozens of these add up in one flame, so each is faint.
Colour fire(Point at) {
    const float tongues = ramp(-0.5f, 0.5f, clouds(at, 5, 3, 15));
    return {1, 0.62f, 0.3f, 0.13f * ragged_disc(at, 11) * (0.35f + 0.65f * tongues)};
}

Colour sparkle(Point at) {
    const float x = std::abs(at.u - 0.5f) * 2;
    const float y = std::abs(at.v - 0.5f) * 2;
    const float radius = std::hypot(x, y);
    // The smaller of the two distances is 0 on both axes, which gives a four-pointed star. The
    // factor grows with the radius, so the rays get thinner outward.
    const float rays = std::exp(-std::min(x, y) * 22 * (0.6f + radius));
    return {1, 1, 1, (rays + std::exp(-radius * radius * 22)) * ramp(1, 0.2f, radius)};
}

}  // namespace

void add_particles(Recipes& recipes) {
    recipes.push_back({"content/textures/particles/smoke.png", [] { return png_of(paint(128, smoke)); }});
    recipes.push_back({"content/textures/particles/fire.png", [] { return png_of(paint(128, fire)); }});
    recipes.push_back(
        {"content/textures/particles/sparkles.png", [] { return png_of(paint(128, sparkle)); }});
}

}  // namespace content
