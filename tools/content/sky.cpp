/*
 * Paints the six faces of the day sky, the sun and the moon. Each pixel of a face becomes a
 * direction, and `sky_along` finds the colour from that alone, so neighbouring faces agree along
 * their edges. Clouds come from noise on a dome, laid over the clear sky of the renderer. The sun
 * and moon are flat pictures shaped by the distance from their middle.
 */
#include "render/scene/sky.h"

#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "recipes.h"

namespace content {
namespace {

using world::math::Vec3;

constexpr int kFaceSide = 768;

// The clouds lie on a shallow dome, so they crowd toward the horizon and no face has an edge of its own.
Point on_the_dome(Vec3 direction) {
    // The 0.22 keeps the spread finite at the horizon: it is 0.25 there and 0.045 straight up.
    // With the offsets below, points stay within 0 to 1, so the noise doesn't repeat in view.
    const float spread = 0.055f / (direction.y + 0.22f);
    return {direction.x * spread + 0.31f, direction.z * spread + 0.57f};
}

float cloud_depth(Point at, int octaves) {
    const Point blown{at.u + 0.006f * noise(at, 30, 30, 3), at.v + 0.006f * noise(at, 30, 30, 4)};
    // Above 0 is cloud and the rest is clear; lowering the last term clears more of the sky.
    return clouds(blown, 18, octaves, 11, 0.52f) + 0.3f * noise(at, 7, 7, 5) - 0.08f;
}

Colour sky_along(Vec3 direction) {
    const Vec3 clear = render::sky::clear_sky(direction.y);
    const Colour blue{clear.x, clear.y, clear.z};
    if (direction.y <= 0) return blue;

    const Point at = on_the_dome(direction);
    const float depth = cloud_depth(at, 6);
    if (depth <= 0) return blue;
    // A cloud's upper rim is lit and its belly is not: compare with what lies a little higher up.
    const float above = cloud_depth(on_the_dome((direction + Vec3{0, 0.03f, 0}).direction_or_zero()), 4);
    // Much cloud above means that little light gets through, so the shade moves toward the grey.
    const float shade = ramp(-0.1f, 0.75f, above * 0.9f + depth * 0.25f);
    const Colour cloud = mix({1, 1, 1}, {0.76f, 0.81f, 0.9f}, shade);
    // Thin edges are see-through, and clouds fade out toward the horizon, where the early return
    // for `y <= 0` would otherwise cut them off sharply.
    return mix(blue, cloud, ramp(0, 0.3f, depth) * ramp(0.01f, 0.2f, direction.y) * 0.96f);
}

float radius_of(Point at) {
    return 2 * std::hypot(at.u - 0.5f, at.v - 0.5f);
}

Colour sun(Point at) {
    const float radius = radius_of(at);
    const float disc = ramp(0.17f, 0.13f, radius);
    // The ramp brings the halo to 0 at radius 1, the middle of each side, so the picture's square
    // border stays black.
    const float halo = 0.8f * std::exp(-radius * 4.5f) * ramp(1, 0.5f, radius);
    return {disc + halo, disc + halo * 0.82f, disc * 0.9f + halo * 0.45f};
}

Colour moon(Point at) {
    const float radius = radius_of(at);
    const float seas = ramp(-0.15f, 0.35f, clouds(at, 7, 4, 21));
    const float craters = ramp(0.3f, 0.15f, stone_at(at, 22, 25).to_centre);
    // The last factor darkens the rim by up to a fifth, which makes the disc look round.
    const float face = (0.92f - 0.24f * seas - 0.06f * craters) * (1 - 0.2f * ramp(0.25f, 0.42f, radius));
    const float light =
        std::lerp(0.3f * std::exp(-radius * 2.5f) * ramp(1, 0.4f, radius), face, ramp(0.41f, 0.39f, radius));
    return {light * 0.96f, light * 0.97f, light};
}

}  // namespace

void add_sky(Recipes& recipes) {
    for (const render::sky::Side& side : render::sky::kSides) {
        recipes.push_back({kPlatformTextures + "sky/day_" + std::string(side.suffix) + ".png", [&side] {
                               return png_of(paint(kFaceSide, [&](Point at) {
                                   return sky_along(side.direction(at.u, at.v));
                               }));
                           }});
    }
    recipes.push_back({"content/sky/sun.jpg", [] { return jpeg_of(paint(256, sun)); }});
    recipes.push_back({"content/sky/moon.jpg", [] { return jpeg_of(paint(256, moon)); }});
}

}  // namespace content
