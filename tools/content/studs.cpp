/*
 * Draws an embossed tile for each marking in kMarkings and stacks them into one picture. A marking
 * function answers the relief at one point of its tile, and all but weld shape it from the signed
 * distance of outside_square. strip runs them in table order; add_studs only registers it under a
 * file name.
 */
#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "recipes.h"
#include "render/scene/materials.h"

namespace content {
namespace {

constexpr int kSide = 64;

// From the centre to the outline of a square with round corners, negative inside.
float outside_square(Point at, float half, float corner) {
    // With half 0.27 and corner 0.14, the centre gives -0.27 and a point 0.27 to its right gives
    // 0.
    const float x = std::abs(at.u - 0.5f) - half + corner;
    const float y = std::abs(at.v - 0.5f) - half + corner;
    return std::hypot(std::max(x, 0.0f), std::max(y, 0.0f)) + std::min(std::max(x, y), 0.0f) - corner;
}

float raised(float outside) {
    return ramp(0.04f, -0.04f, outside);
}

Relief stud(Point at) {
    const float outside = outside_square(at, 0.27f, 0.14f);
    const float foot = ramp(0.1f, 0.02f, outside) * (1 - raised(outside));
    return {0.04f * raised(outside), 1 + 0.035f * raised(outside) - 0.1f * foot};
}

Relief inlet(Point at) {
    const float hollow = raised(outside_square(at, 0.27f, 0.08f));
    return {-0.04f * hollow, 1.03f - 0.17f * hollow};
}

Relief universal(Point at) {
    // The absolute distance turns the outline into a band that reaches 0.06 to either side.
    const float ring = raised(std::abs(outside_square(at, 0.24f, 0.12f)) - 0.06f);
    return {0.03f * ring, 0.97f + 0.07f * ring};
}

Relief weld(Point at) {
    const float x = std::abs(at.u - 0.5f);
    const float y = std::abs(at.v - 0.5f);
    // The first term keeps to both diagonals, as x and y are folded about the centre; the second
    // ends the arms at x + y = 0.55.
    const float cross = raised(std::max(std::abs(x - y) - 0.06f, x + y - 0.55f));
    return {-0.02f * cross, 1.02f - 0.12f * cross};
}

Relief axle(Point at) {
    // With the corner as large as the half, the square is a circle, here of radius 0.22.
    const float ring = raised(std::abs(outside_square(at, 0.22f, 0.22f)) - 0.04f);
    return {-0.025f * ring, 1.02f - 0.2f * ring};
}

// In the order of `render::scene::Marking`, after the smooth one.
constexpr Relief (*kMarkings[])(Point) = {stud, inlet, universal, weld, axle};
// The smooth marking has no tile, hence the one. Only the count is checked, not the order.
static_assert(std::size(kMarkings) + 1 == render::scene::kMarkingCount);

base::Bytes strip() {
    Picture all{.rgba = {}, .width = kSide, .height = 0};
    for (const auto marking : kMarkings) {
        const Picture tile = emboss(kSide, 1, marking);
        all.rgba.insert(all.rgba.end(), tile.rgba.begin(), tile.rgba.end());
        all.height += tile.height;
    }
    return png_of(all);
}

}  // namespace

void add_studs(Recipes& recipes) {
    recipes.push_back({kPlatformTextures + "studs.png", strip});
}

}  // namespace content
