/*
 * Draws the tiling pictures of the material patterns. Each pattern has a function that turns a
 * point of the tile into a `Relief`, built from layered noise, scattered stones or rows of blocks,
 * and a table pairs the two. `add_materials` only queues recipes; the drawing happens when a
 * recipe runs, as `emboss` takes the pattern's function and its result is encoded as PNG. The
 * functions share no changing state, so several can run at once. Factors on `u` and `v` must stay
 * whole, or opposite edges of a tile stop matching.
 */
#include "render/scene/materials.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas.h"
#include "recipes.h"

namespace content {
namespace {

using render::scene::Pattern;

constexpr int kSide = 512;
// The width of one tile in studs; `block_at` uses it to turn parts of a block into studs.
constexpr float kStuds = 8;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Shifts a point by two noise fields, so that shapes drawn from it get uneven outlines. The seeds
// lie 7 apart because `clouds` with 2 octaves uses `seed` and `seed + 1`, and equal fields would
// shift only along the diagonal.
Point warped(Point at, int lumps, float amount, int seed) {
    return {at.u + amount * clouds(at, lumps, 2, seed), at.v + amount * clouds(at, lumps, 2, seed + 7)};
}

// Where a point lies in rows of blocks, each row shifted against the one above.
struct Block {
    float to_edge;  // in studs
    float character;
    float down;  // from 0 at the block's top to 1
};

Block block_at(Point at, int across, int rows, float stagger) {
    const float y = at.v * static_cast<float>(rows);
    // The shift is counted in blocks and grows with each row. `rows * stagger` should be whole, as
    // in 12 * 0.5 = 6, so that the stagger carries on across the bottom edge.
    const float x = at.u * static_cast<float>(across) + std::floor(y) * stagger;
    const auto inset = [](float t, int count) {
        // The distance to the nearer side: a quarter of the way into one of 5 blocks gives 0.25 *
        // 8 / 5 = 0.4 studs.
        return (0.5f - std::abs(fraction(t) - 0.5f)) * kStuds / static_cast<float>(count);
    };
    return {std::min(inset(x, across), inset(y, rows)),
            chance(static_cast<int>(x) % across, static_cast<int>(y), 1), fraction(y)};
}

Relief wood(Point at) {
    const float rings = fraction(at.v * 14 + 0.9f * noise(at, 2, 6, 1) + 0.12f * noise(at, 6, 40, 2));
    // Late wood darkens slowly up to 0.9 of a ring and is back at 0 by its end, which hides the
    // jump where `fraction` starts again.
    const float late = ramp(0.45f, 0.9f, rings) * ramp(1, 0.9f, rings);
    const float fibre = noise(at, 10, 200, 3);
    return {0.0015f * fibre - 0.002f * late,
            1.04f - 0.13f * late + 0.07f * fibre + 0.06f * noise(at, 1, 9, 4), 1 - 0.5f * late};
}

Relief planks(Point at) {
    const Block plank = block_at(at, 1, 8, 0.375f);
    // Each plank takes its grain from another place in the wood. The noise wraps, so any offset
    // still tiles.
    const Relief grain = wood({at.u + plank.character * 3, at.v + plank.character * 7});
    const float face = ramp(0.008f, 0.045f, plank.to_edge);
    return {grain.height + 0.02f * face, std::lerp(0.5f, grain.shade * (0.9f + 0.2f * plank.character), face),
            face};
}

Relief marble(Point at) {
    // Veins lie where the sine crosses zero, twice in a turn. `u + v` gains exactly one turn
    // across the tile, so they meet at the edges.
    const float wide = std::abs(std::sin(kTurn * (at.u + at.v) + 3.2f * clouds(at, 3, 6, 1)));
    const float fine = std::abs(clouds(at, 5, 5, 9));
    return {0,
            1.04f - 0.2f * ramp(0.16f, 0, wide) - 0.08f * ramp(0.8f, 0, wide) - 0.07f * ramp(0.04f, 0, fine)};
}

Relief slate(Point at) {
    const float depth = clouds(at, 3, 6, 1) * 5;
    // Makes terraces: each sheet is flat for 0.7 of its depth, then climbs smoothly to the next. A
    // depth of 1.5 gives 1, and 1.85 gives 1.5.
    const float sheets = std::floor(depth) + ramp(0.7f, 1, fraction(depth));
    return {0.018f * sheets + 0.002f * noise(at, 120, 120, 9),
            1 + 0.025f * sheets + 0.06f * clouds(at, 24, 4, 12, 0.7f)};
}

Relief concrete(Point at) {
    const Stone pore = stone_at(at, 48, 1);
    // Only stones with a character above 0.75 leave a pit, so about a quarter of the 48 by 48
    // cells have one.
    const float pit = ramp(0.2f, 0.05f, pore.to_centre) * ramp(0.75f, 0.9f, pore.character);
    const float grit = clouds(at, 80, 2, 5, 0.8f);
    return {0.003f * grit - 0.01f * pit, 1 + 0.06f * clouds(at, 4, 5, 8, 0.65f) + 0.045f * grit - 0.2f * pit};
}

Relief granite(Point at) {
    const float crystal = stone_at(warped(at, 60, 0.006f, 1), 90, 3).character;
    // Crystals with a character below 0.1 are the dark specks: before the clouds, 0.05 gives a
    // shade of 0.63 and 0.5 gives 1.03.
    return {0, 0.92f + 0.22f * crystal - 0.3f * ramp(0.16f, 0.1f, crystal) + 0.06f * clouds(at, 6, 3, 6)};
}

Relief brick(Point at) {
    const Block block = block_at(at, 5, 12, 0.5f);
    // The noise moves the edge by up to about 0.01 studs, so the bricks look chipped. `face` is 0
    // in the mortar and 1 on the brick.
    const float face = ramp(0.02f, 0.06f, block.to_edge + 0.01f * noise(at, 70, 70, 1));
    const float grit = clouds(at, 50, 3, 2, 0.7f);
    const float clay = 0.9f + 0.24f * block.character + 0.07f * grit + 0.05f * clouds(at, 10, 2, 6);
    return {0.022f * face + 0.004f * grit, std::lerp(0.66f, clay, face), face};
}

Relief pebble(Point at) {
    const Stone stone = stone_at(warped(at, 14, 0.008f, 1), 20, 3);
    // The product makes a dome that reaches 0 at the border with the next stone, wherever that
    // border lies.
    const float round = ramp(0, 0.3f, stone.to_edge) * ramp(0.8f, 0.1f, stone.to_centre);
    return {0.05f * round, std::lerp(0.7f, 0.92f + 0.3f * stone.character, ramp(0, 0.4f, round)), round};
}

Relief cobblestone(Point at) {
    const Stone stone = stone_at(warped(at, 8, 0.008f, 1), 7, 3, 0.7f);
    const float face = ramp(0.01f, 0.07f, stone.to_edge);
    const float grit = clouds(at, 30, 4, 8, 0.6f);
    const float shade = 0.92f + 0.22f * stone.character + 0.08f * grit;
    // The first term rises steeply at the rim and the second goes on to 0.3, which rounds the top.
    return {0.03f * face + 0.05f * ramp(0, 0.3f, stone.to_edge) + 0.007f * grit, std::lerp(0.6f, shade, face),
            face};
}

Relief rock(Point at) {
    const Stone slab = stone_at(warped(at, 5, 0.04f, 1), 4, 3);
    const float face = ramp(0, 0.05f, slab.to_edge);
    // The slope of the slab along a direction of its own: a character of 0.25 is a quarter turn,
    // so the slab leans along `v` alone.
    const float tilt = slab.from_centre.u * std::cos(slab.character * kTurn) +
                       slab.from_centre.v * std::sin(slab.character * kTurn);
    const float rough = clouds(at, 7, 6, 9, 0.55f);
    // The tilt fades to 0 at the slab's edge; without that, neighbours that lean different ways
    // would meet in a sheer step.
    return {0.3f * tilt * ramp(0, 0.2f, slab.to_edge) + 0.015f * face + 0.07f * rough,
            (0.95f + 0.12f * slab.character + 0.14f * rough) * (0.85f + 0.15f * face)};
}

Relief sandstone(Point at) {
    // Few lumps across and many down stretch the noise into flat layers.
    const float strata = noise(warped(at, 3, 0.015f, 1), 2, 14, 3) + 0.5f * noise(at, 4, 50, 4);
    const float grit = noise(at, 170, 170, 5);
    return {0.018f * strata + 0.0015f * grit, 1 + 0.09f * strata + 0.04f * grit};
}

Relief rust(Point at) {
    // 0 where the paint holds and 1 where rust has eaten through; height, shade and the third
    // value all follow it.
    const float eaten = ramp(-0.12f, 0.16f, clouds(at, 4, 6, 1, 0.65f));
    const float flakes = clouds(at, 50, 3, 9, 0.7f);
    return {eaten * (0.006f * flakes - 0.006f), std::lerp(1.12f, 0.82f + 0.2f * flakes, eaten), 1 - eaten};
}

Relief metal(Point at) {
    const float brushed = noise(at, 5, 240, 1);
    return {0.0005f * brushed, 1 + 0.035f * brushed + 0.035f * clouds(at, 3, 3, 2), 0.85f + 0.15f * brushed};
}

Relief diamond_plate(Point at) {
    // Cells alternate like a chessboard, and 14 is even, so the pattern goes on across the tile's
    // edges.
    const bool leaning = (static_cast<int>(at.u * 14) + static_cast<int>(at.v * 14)) % 2 == 0;
    const float x = (fraction(at.u * 14) - 0.5f) * (leaning ? 1.0f : -1.0f);
    const float y = fraction(at.v * 14) - 0.5f;
    // `x - y` limits the tread's width and the square of `x + y` tapers its ends. The middle gives
    // 0.22, which is full height; the cell's corner at 0.5, 0.5 gives -0.04, which is flat.
    const float tread = ramp(0.02f, 0.12f, 0.22f - std::abs(x - y) - 0.26f * (x + y) * (x + y));
    return {0.022f * tread, metal(at).shade * (0.97f + 0.14f * tread)};
}

Relief foil(Point at) {
    const Stone large = stone_at(at, 7, 1);
    const Stone small = stone_at(at, 19, 5);
    // Distances to the edge are 0 on each border and rise inward, so the two fields add up to
    // creased facets.
    return {0.22f * large.to_edge + 0.07f * small.to_edge, 0.97f + 0.06f * small.character};
}

Relief grass(Point at) {
    const Point blown = warped(at, 16, 0.012f, 1);
    // Two noises stretched at right angles; taking the larger lets the blades cross instead of
    // blending.
    const float blades = std::max(noise(blown, 150, 44, 3), noise(blown, 44, 150, 4)) - 0.22f;
    const float tufts = clouds(at, 20, 2, 5);
    return {0.004f * blades + 0.012f * tufts, 1 + 0.2f * blades + 0.07f * tufts + 0.04f * clouds(at, 4, 2, 8),
            0.6f + blades};
}

Relief sand(Point at) {
    // The factors 8 and 2 are whole, so the wave closes at the edges; the clouds only bend it.
    const float ripple = std::sin(kTurn * (at.v * 8 + at.u * 2 + 0.7f * clouds(at, 3, 2, 1)));
    const float grit = noise(at, 200, 200, 4);
    return {0.013f * ripple + 0.0015f * grit,
            1 + 0.012f * ripple + 0.06f * grit + 0.025f * clouds(at, 6, 3, 5)};
}

Relief fabric(Point at) {
    const bool over = (static_cast<int>(at.u * 64) + static_cast<int>(at.v * 64)) % 2 == 0;
    // Half a sine over each thread, 0 at its sides and 1 along its middle. Alternate cells take it
    // from `u` or `v`, which makes the weave.
    const float thread = std::sin(fraction((over ? at.u : at.v) * 64) * kTurn / 2);
    return {0.007f * thread, 0.9f + 0.15f * thread + 0.04f * (noise(at, 4, 64, 1) + noise(at, 64, 4, 2))};
}

Relief ground(Point at) {
    const Stone stone = stone_at(at, 22, 1);
    const float gravel = ramp(0.3f, 0.12f, stone.to_centre) * ramp(0.7f, 0.85f, stone.character);
    const float clods = clouds(at, 8, 6, 5, 0.68f);
    return {0.022f * clods + 0.02f * gravel, 1 + 0.13f * clods + 0.14f * gravel};
}

Relief snow(Point at) {
    return {0.05f * clouds(at, 4, 6, 1, 0.5f), 1 + 0.02f * noise(at, 190, 190, 9)};
}

Relief ice(Point at) {
    // Cracks follow the borders of large stones, and the second factor wipes them out in places so
    // that they don't form a closed net.
    const float crack = ramp(0.014f, 0, stone_at(warped(at, 9, 0.012f, 1), 4, 3).to_edge) *
                        ramp(-0.4f, 0.4f, noise(at, 5, 5, 6));
    return {0.025f * clouds(at, 4, 3, 7) - 0.004f * crack,
            1 + 0.07f * clouds(at, 4, 5, 11, 0.6f) + 0.2f * crack};
}

Relief tiles(Point at) {
    const Block tile = block_at(at, 4, 4, 0);
    const float face = ramp(0.015f, 0.06f, tile.to_edge);
    return {0.02f * face,
            std::lerp(0.68f, 0.97f + 0.08f * tile.character + 0.03f * clouds(at, 12, 4, 1), face), face};
}

Relief shingles(Point at) {
    const Block shingle = block_at(at, 8, 8, 0.5f);
    const float face = ramp(0.005f, 0.04f, shingle.to_edge);
    const float shade = (0.9f + 0.2f * shingle.character + 0.06f * noise(at, 150, 40, 1)) *
                        (0.8f + 0.26f * ramp(0, 0.4f, shingle.down));
    // Each shingle rises from 0.01 at its top to 0.06 at its lower end, then drops to the next
    // row, as if it overlapped it.
    return {(0.01f + 0.05f * shingle.down) * face, shade * (0.7f + 0.3f * face)};
}

struct Tile {
    Pattern pattern;
    Relief (*relief_at)(Point);
};

constexpr Tile kTiles[] = {
    {Pattern::Wood, wood},
    {Pattern::Planks, planks},
    {Pattern::Marble, marble},
    {Pattern::Slate, slate},
    {Pattern::Concrete, concrete},
    {Pattern::Granite, granite},
    {Pattern::Brick, brick},
    {Pattern::Pebble, pebble},
    {Pattern::Cobblestone, cobblestone},
    {Pattern::Rock, rock},
    {Pattern::Sandstone, sandstone},
    {Pattern::Rust, rust},
    {Pattern::DiamondPlate, diamond_plate},
    {Pattern::Foil, foil},
    {Pattern::Metal, metal},
    {Pattern::Grass, grass},
    {Pattern::Sand, sand},
    {Pattern::Fabric, fabric},
    {Pattern::Ground, ground},
    {Pattern::Snow, snow},
    {Pattern::Ice, ice},
    {Pattern::Tiles, tiles},
    {Pattern::Shingles, shingles},
};
// One pattern has no tile here. This compares counts only, so a pattern listed twice in place of
// another would pass.
static_assert(std::size(kTiles) + 1 == render::scene::kPatternCount);

}  // namespace

void add_materials(Recipes& recipes) {
    for (const Tile& tile : kTiles) {
        recipes.push_back({kPlatformTextures + "materials/" + std::string(name_of(tile.pattern)) + ".png",
                           [&tile] { return png_of(emboss(kSide, kStuds, tile.relief_at)); }});
    }
}

}  // namespace content
