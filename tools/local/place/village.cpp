/*
 * Builds the scenery out of boxes, blocks and balls, placed in the local frame of a Builder that
 * `at` has moved and turned, so a lamp or a window is written once around its own origin and
 * reused anywhere. Builders nest: the village places a house, the house its windows, and a window
 * its flowers. The layout is fixed or drawn from a seeded generator, so it doesn't vary between
 * runs. For the lift, build returns the platform's id and lift_height gives its rise over time.
 */
#include "local/place/village.h"

#include <cmath>
#include <random>

#include "local/place/valley.h"
#include "render/scene/geometry.h"

namespace local::village {
namespace {

using valley::ground_at;
using world::part::Colour;

enum Material : std::uint16_t {
    kSmooth = 272,
    kNeon = 288,
    kWood = 512,
    kPlanks = 528,
    kLimestone = 820,
    kPavement = 836,
    kBrick = 848,
    kCobblestone = 880,
    kRock = 896,
    kMetal = 1088,
    kFoliage = 1284,
    kFabric = 1312,
    kGlass = 1568,
    kRoofTiles = 2307,
    kPlaster = 2310,
};

constexpr Stuff kCobbles{{188, 176, 158}, kCobblestone};
constexpr Stuff kFlagstones{{214, 204, 184}, kPavement};
constexpr Stuff kStone{{168, 162, 152}, kLimestone};
constexpr Stuff kBoulder{{140, 138, 134}, kRock};
constexpr Stuff kChimney{{164, 92, 72}, kBrick};
constexpr Stuff kTimber{{104, 72, 50}, kWood};
constexpr Stuff kBoards{{176, 134, 90}, kPlanks};
constexpr Stuff kWhitePaint{{244, 240, 230}, kSmooth};
constexpr Stuff kIron{{48, 54, 60}, kMetal};
constexpr Stuff kPane{{96, 146, 180}, kGlass};
constexpr Stuff kGlow{{255, 222, 150}, kNeon};

constexpr Colour kTerracotta{190, 88, 62}, kSlateBlue{78, 100, 128}, kTeal{52, 132, 134},
    kMustard{232, 178, 66};
constexpr Colour kPetals[] = {{236, 84, 96}, {252, 208, 80}, {246, 240, 244}, {176, 116, 220}};

// The top of the paving, and the most that a character walks up without a jump.
constexpr float kPaving = 0.3f;
constexpr float kStep = 0.4f;

// For trimmings too: a ledge at hip height that can be stood on flings a character upward.
constexpr Stuff intangible(Stuff stuff) {
    stuff.collidable = false;
    return stuff;
}

constexpr Stuff leaves(Colour colour) {
    return intangible({colour, kFoliage});
}

// Two slopes at 45 degrees, whose ridge runs along Z over the origin.
void roof(const Builder& build, float width, float depth, Colour colour) {
    // Each slope overhangs the wall by 1.2 and is the hypotenuse of a 45 degree triangle. For a
    // width of 17, half is 8.5, the run is 9.7 and the slope about 13.7 long.
    const float half = width / 2, slope = (half + 1.2f) * std::sqrt(2.0f);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 middle{side * (half + 1.2f) / 2, (half - 1.2f) / 2 + 0.4f, 0};
        build.box(middle, {slope, 0.5f, depth + 2}, {colour, kRoofTiles}, rolled(-45 * side));
        for (const float end : {-1.0f, 1.0f}) {
            // The shift of 0.01 keeps the two end boards out of one plane where they meet at the
            // ridge, as faces in one plane flicker.
            build.box(middle + Vec3{0, -0.1f, end * (depth / 2 + 1 + 0.01f * side)}, {slope, 0.9f, 0.3f},
                      kWhitePaint, rolled(-45 * side));
        }
    }
    build.box({0, half + 0.45f, 0}, {0.8f, 0.8f, depth + 2.5f}, kTimber, rolled(45));
}

// A row of flowers along X.
void flowers(const Builder& build, int count) {
    for (int at = 0; at < count; ++at) {
        const float x = (at - (count - 1) / 2.0f) * 0.7f;
        build.box({x, 0.3f + 0.15f * (at % 2), 0}, Vec3::splat(0.45f),
                  intangible({kPetals[at % std::size(kPetals)], kSmooth}),
                  Basis::from_quaternion({1, 2, 1.0f * at, 3}));
    }
    build.box({}, {count * 0.7f, 0.5f, 0.6f}, leaves({70, 128, 60}));
}

// On a wall that faces +Z.
void window(const Builder& build, Colour shutters) {
    // The frame, the pane and the bars share a centre and grow thicker in that order, so each
    // shows in front of the last. The two bars differ as well, 0.44 and 0.42, so their faces don't
    // coincide where they cross.
    build.box({}, {2.8f, 3.2f, 0.3f}, kWhitePaint);
    build.box({}, {2.2f, 2.6f, 0.36f}, kPane);
    build.box({}, {0.16f, 2.6f, 0.44f}, kWhitePaint);
    build.box({}, {2.2f, 0.16f, 0.42f}, kWhitePaint);
    for (const float side : {-1.0f, 1.0f})
        build.box({side * 1.9f, 0, 0}, {0.9f, 3.2f, 0.24f}, {shutters, kWood});
    build.box({0, -1.95f, 0.4f}, {3.1f, 0.6f, 0.8f}, intangible(kTimber));
    flowers(build.at({0, -1.55f, 0.45f}), 4);
}

struct House {
    Vec3 position;
    float yaw;
    float height;
    Colour walls, roof, trim;
};

// The gable with the door faces +Z.
void house(const Builder& village, const House& plan) {
    constexpr float kWidth = 17, kDepth = 18;
    const Builder build = village.at(plan.position, plan.yaw);
    const Stuff plaster{plan.walls, kPlaster};
    build.block({}, {kWidth + 0.6f, 1.4f, kDepth + 0.6f}, kStone);
    build.block({}, {kWidth, plan.height, kDepth}, plaster);
    // A square box turned by 45 degrees makes the gable: its diagonal equals the wall's width, so
    // its upper half is a triangle 17 wide and 8.5 high, and its lower half hides inside the
    // walls. It is 0.1 shorter than they are, so that the end faces don't coincide.
    build.box({0, plan.height, 0}, {kWidth / std::sqrt(2.0f), kWidth / std::sqrt(2.0f), kDepth - 0.1f},
              plaster, rolled(45));
    build.box({0, plan.height - 0.3f, 0}, {kWidth + 0.3f, 0.7f, kDepth + 0.3f}, kTimber);
    roof(build.at({0, plan.height, 0}), kWidth, kDepth, plan.roof);
    // Starts below the roof's slope, so that no gap shows where the stack comes through.
    build.block({4, plan.height + 3, -3}, {2, 6.5f, 2}, kChimney);
    build.block({4, plan.height + 9.5f, -3}, {2.6f, 0.5f, 2.6f}, kStone);
    for (const float side : {-1.0f, 1.0f}) {
        for (const float end : {-1.0f, 1.0f}) {
            build.block({side * kWidth / 2, 0, end * kDepth / 2}, {0.8f, plan.height - 0.4f, 0.8f}, kTimber);
            window(build.at({side * kWidth / 2, 5, end * 4.2f}, 90 * side), plan.trim);
        }
        window(build.at({side * 5.2f, 5, kDepth / 2}), plan.trim);
    }
    window(build.at({0, plan.height + 3, kDepth / 2}), plan.trim);
    build.block({0, 0, kDepth / 2}, {4.2f, 7.2f, 0.7f}, kWhitePaint);
    build.block({0, 0, kDepth / 2}, {3.3f, 6.7f, 0.8f}, {plan.trim, kWood});
    build.box({1.1f, 3.3f, kDepth / 2 + 0.5f}, Vec3::splat(0.3f), {kMustard, kMetal});
    // Its top is 0.4 high, 0.1 above the paving and within kStep, so a player can walk up to the
    // door.
    build.block({0, 0, kDepth / 2 + 2.5f}, {5, kPaving + 0.1f, 5}, kFlagstones);
}

void lamp(const Builder& build) {
    build.block({}, {0.9f, 1.2f, 0.9f}, kIron);
    build.block({}, {0.35f, 8, 0.35f}, kIron);
    build.block({0, 8, 0}, {1.1f, 0.2f, 1.1f}, kIron);
    build.block({0, 8.2f, 0}, {0.9f, 1.3f, 0.9f}, kGlow);
    build.block({0, 9.5f, 0}, {1.5f, 0.22f, 1.5f}, kIron);
    build.block({0, 9.7f, 0}, {0.7f, 0.3f, 0.7f}, kIron);
}

// Faces +Z.
void bench(const Builder& build) {
    build.box({0, 1.6f, 0}, {6, 0.3f, 1.8f}, kBoards);
    build.box({0, 2.8f, -0.9f}, {6, 1.2f, 0.25f}, kBoards, pitched(-10));
    for (const float side : {-1.0f, 1.0f}) {
        build.block({side * 2.5f, 0, 0}, {0.3f, 1.5f, 1.6f}, kIron);
        build.block({side * 2.5f, 0, -1.05f}, {0.3f, 3.2f, 0.25f}, kIron);
    }
}

// From the origin along X.
void railing(const Builder& build, float length) {
    // Rounding up keeps the posts at most 3.5 apart: a length of 13 gives 4 gaps of 3.25 and 5
    // posts. The length must be above zero, or there would be no gap to divide by.
    const int gaps = static_cast<int>(std::ceil(length / 3.5f));
    for (int post = 0; post <= gaps; ++post)
        build.block({length * post / gaps, 0, 0}, {0.45f, 3, 0.45f}, kTimber);
    for (const float height : {1.3f, 2.6f})
        build.box({length / 2, height, 0}, {length, 0.3f, 0.25f}, kBoards);
}

// A line of pennants that sags between two points on the X axis.
void bunting(const Builder& build, float half_span) {
    constexpr int kFlags = 16;
    constexpr float kSag = 1.6f;
    constexpr Colour kCloths[] = {kTerracotta, kMustard, kTeal, {244, 240, 230}};
    for (int flag = 0; flag < kFlags; ++flag) {
        const float along = (2 * flag + 1.0f) / kFlags - 1;
        // The angle follows the slope of the parabola below, whose height is 0 at the ends and
        // -1.6 in the middle. With a half span of 13 the last piece tilts by about 13 degrees.
        const Basis slope = rolled(std::atan(2 * kSag * along / half_span) * world::math::kDegreesPerRadian);
        const Vec3 at{along * half_span, kSag * (along * along - 1), 0};
        build.box(at, {2.08f * half_span / kFlags, 0.06f, 0.06f}, intangible({kIron.colour, kFabric}), slope);
        build.box(at - Vec3{0, 0.45f, 0}, {0.7f, 0.9f, 0.04f}, intangible({kCloths[flag % 4], kFabric}),
                  slope);
    }
}

void square(const Builder& build) {
    // The tops of the three layers lie at 0.25, 0.3 and 0.32, so that no two surfaces coincide
    // where they overlap. The flagstones run from z 26 to -40, where the jetty begins.
    build.box({0, -0.3f, 0}, {45.6f, 1.1f, 53.6f}, kStone);
    build.box({0, kPaving - 0.5f, 0}, {44, 1, 52}, kCobbles);
    build.box({0, kPaving - 0.48f, -7}, {8, 1, 66}, kFlagstones);
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : {22.0f, -1.0f, -24.0f}) lamp(build.at({side * 13, kPaving, z}));
        bench(build.at({side * 19, kPaving, -1}, -90 * side));
        build.block({side * 8.5f, 0, -24}, {6, 1.3f, 2}, kStone);
        flowers(build.at({side * 8.5f, 1.5f, -24}), 7);
    }
    // The line spans the two lamps at z -24, which stand 13 to either side.
    bunting(build.at({0, 9.6f, -24}), 13);
}

// A pavilion on a platform, with steps down toward +Z.
void terrace(const Builder& build) {
    constexpr int kSteps = 10;
    constexpr float kTop = kSteps * kStep, kSide = 16;
    build.block({0, -4, 0}, {kSide, kTop + 3.7f, kSide}, kStone);
    build.box({0, kTop - 0.2f, 0}, {kSide + 0.6f, 0.4f, kSide + 0.6f}, kFlagstones);
    for (int step = 1; step < kSteps; ++step) {
        // The tops fall by kStep each time, from 3.6 to 0.4, so the first step up from the ground
        // and the last onto the platform are 0.4 too. The blocks start 1 below the ground, so that
        // none hangs over a dip.
        build.block({0, -1, kSide / 2 + 1.2f * step - 0.3f}, {8, kTop + 1 - step * kStep, 1.2f}, kFlagstones);
    }
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Builder side = build.at({0, kTop, 0}, yaw);
        side.block({6.5f, 0, 6.5f}, {0.9f, 8, 0.9f}, kWhitePaint);
        side.box({0, 8, 6.5f}, {13, 0.7f, 0.7f}, kWhitePaint);
        // The side at yaw 0 is left open for the steps.
        if (yaw != 0) railing(side.at({-6.5f, 0, 6.5f}), 13);
    }
    roof(build.at({0, kTop + 8.2f, 0}), 13, 13, kTeal);
    bench(build.at({0, kTop, -4}));
}

// Runs from the origin toward -Z, at the height of the paving.
void jetty(const Builder& build) {
    constexpr float kLength = 36;
    build.box({0, kPaving - 0.25f, -kLength / 2}, {7, 0.5f, kLength}, kBoards);
    for (const float side : {-1.0f, 1.0f}) {
        // The piles start at -7, under the lake bed, which height_at in valley.cpp lowers by at
        // most 5.8.
        for (float z = -4; z >= -kLength; z -= 8)
            build.block({side * 3.6f, -7, z}, {0.8f, 8.8f, 0.8f}, kTimber);
    }
    // The wind chime hangs at kChime from this lamp, so moving either the jetty or the lamp means
    // moving kChime too.
    lamp(build.at({-2.6f, kPaving, 1 - kLength}));
}

// Rods of several lengths in a ring about a striker, under an arm that reaches 1.2 studs toward -X.
void wind_chime(const Builder& build) {
    constexpr Stuff kSteel = intangible({{200, 206, 212}, kMetal});
    constexpr float kLengths[] = {1.1f, 0.8f, 1.0f, 0.7f, 0.9f};
    build.box({-0.55f, 0.1f, 0}, {1.5f, 0.15f, 0.15f}, intangible(kIron));
    build.box({}, {0.8f, 0.08f, 0.8f}, intangible(kTimber));
    for (int rod = 0; rod < 5; ++rod) {
        const float length = kLengths[rod];
        build.at({}, 72.0f * rod).box({0.3f, -0.05f - length / 2, 0}, {0.1f, length, 0.1f}, kSteel);
    }
    build.ball({0, -0.6f, 0}, Vec3::splat(0.22f), intangible(kTimber));
}

void boat(const Builder& build) {
    const Stuff hull{kTerracotta, kWood};
    build.box({0, 0.3f, 0}, {4.2f, 1.4f, 9}, hull);
    // Turned by 45 degrees, a square of side 2.97 has a diagonal of 4.2, the hull's width, so half
    // of it juts out as a pointed bow.
    build.box({0, 0.29f, -4.5f}, {2.97f, 1.4f, 2.97f}, hull, Basis::from_yaw(45));
    build.box({0, 1, 0}, {3.6f, 0.1f, 8.4f}, kBoards);
    build.block({0, 1, -2}, {0.3f, 12, 0.3f}, kTimber);
    for (int band = 0; band < 10; ++band) {
        const float width = 6.4f - 0.6f * band;
        // Moving each band's middle with its width keeps its front edge at -1.9, beside the mast,
        // while the back edge slopes in.
        build.box({0, 3.2f + band, width / 2 - 1.9f}, {0.1f, 1, width},
                  {band == 3 ? kTeal : kWhitePaint.colour, kFabric});
    }
}

// Built around the lift's foot; the deck lies toward -Z.
world::part::PartId lookout(const Builder& site) {
    constexpr float kHalf = 5;
    // The lift's platform reaches to z -3.5, where the deck starts. The platform's top is level
    // with the deck at kLiftRise, so a player walks across without a step.
    const Builder tower = site.at({0, 0, -3.5f - kHalf});
    tower.box({0, kLiftRise - 0.25f, 0}, {2 * kHalf + 0.6f, 0.5f, 2 * kHalf}, kBoards);
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Builder side = tower.at({}, yaw);
        side.block({4.5f, -6, 4.5f}, {0.9f, kLiftRise + 14, 0.9f}, kTimber);
        side.box({0, kLiftRise + 7.6f, 4.5f}, {9, 0.6f, 0.6f}, kTimber);
        for (const float y : {5.0f, 14.5f}) {
            for (const float lean : {-45.0f, 45.0f})
                side.box({0, y, 4.4f + lean / 450}, {12.6f, 0.45f, 0.3f}, intangible(kBoards), rolled(lean));
            side.box({0, y + 4.7f, 4.5f}, {9, 0.5f, 0.5f}, kTimber);
        }
        // Yaw 0 faces the lift and stays open.
        if (yaw != 0) railing(side.at({-4.5f, kLiftRise, 4.5f}), 9);
    }
    roof(tower.at({0, kLiftRise + 8, 0}), 9, 9, kTerracotta);
    for (const float side : {-1.0f, 1.0f})
        site.block({side * 3.7f, -1, -2.9f}, {0.4f, kLiftRise + 4, 0.4f}, kIron);
    site.box({0, -0.55f, 0.6f}, {9, 1, 9}, kStone);
    return site.box({0, -0.25f, 0}, {7, 0.5f, 7}, {kMustard, kSmooth});
}

void broadleaf(const Builder& build, float size, Colour colour) {
    // The trunk starts below the ground, so that no gap shows on a slope.
    build.block({0, -1, 0}, Vec3{0.11f, 0.8f, 0.11f} * size, kTimber);
    build.ball({0, 1.05f * size, 0}, Vec3{0.9f, 0.8f, 0.9f} * size, leaves(colour));
    for (const float yaw : {0.0f, 130.0f, 235.0f}) {
        build.at({}, yaw).ball(Vec3{0.32f, 0.8f + yaw / 2000, 0} * size, Vec3{0.62f, 0.52f, 0.62f} * size,
                               leaves(colour));
    }
}

void fir(const Builder& build, float size, Colour colour) {
    constexpr int kTiers = 6;
    build.block({0, -2, 0}, {0.08f * size, 2 + 0.4f * size, 0.08f * size}, kTimber);
    for (int tier = 0; tier < kTiers; ++tier) {
        const float width = 0.58f * size * (1 - tier / (kTiers - 0.1f));
        build.box({0, size * (0.34f + 0.17f * tier), 0}, {width, 0.17f * size, width}, leaves(colour),
                  Basis::from_yaw(45.0f * tier));
    }
}

// Firs and boulders on the lower slopes, the same in every run.
void woods(const Builder& build) {
    // The standard fixes this generator's sequence for a seed, and `roll` scales it by hand,
    // whereas the library's distributions may differ between platforms.
    std::minstd_rand dice(7);
    const auto roll = [&](float low, float high) { return std::lerp(low, high, dice() % 1000 / 1000.0f); };
    for (int count = 0; count < 170; ++count) {
        // Successive spots turn by 137.5 degrees, which spreads them round the valley without
        // lining up in spokes.
        const Vec3 spot = valley::kMiddle + Basis::from_yaw(count * 137.5f).column(0) * roll(72, 150);
        const Vec3 foot = ground_at(spot.x, spot.z);
        // A spot that is dropped here uses one roll and a kept one three, so a change to the
        // ground or to these limits alters the trees that follow.
        if (foot.y < 0.5f || foot.y > 30) continue;
        const Builder here = build.at(foot, roll(0, 90));
        const float size = roll(10, 17);
        if (count % 7 == 0) {
            here.box({}, Vec3{0.4f, 0.3f, 0.33f} * size, kBoulder, pitched(size * 2));
        } else {
            fir(here, size, count % 2 ? Colour{48, 104, 70} : Colour{62, 120, 72});
        }
    }
}

// The houses stand on the level green, where the ground is at height 0. The yaw turns each door to
// the square, and each doorstep ends at the paving's edge: -36 + 9 + 5 = -22.
constexpr House kHouses[] = {
    {{-36, 0, 14}, 90, 10, {246, 232, 204}, kTerracotta, kTeal},
    {{-36, 0, -10}, 90, 11.5f, {236, 196, 150}, kSlateBlue, {150, 62, 54}},
    {{36, 0, 14}, -90, 11.5f, {226, 170, 156}, kSlateBlue, {66, 104, 84}},
    {{36, 0, -10}, -90, 10, {206, 224, 228}, kTerracotta, {58, 96, 150}},
    {{0, 0, 40}, 180, 12, {244, 226, 160}, kTerracotta, kSlateBlue},
};

struct Tree {
    float x, z, size;
    Colour leaves;
};

constexpr Tree kTrees[] = {
    {-48, -30, 13, {96, 156, 66}},  {44, -32, 12, {240, 168, 190}}, {-18, 36, 11, {240, 168, 190}},
    {19, 37, 12, {110, 164, 64}},   {-58, 2, 14, {214, 150, 58}},   {58, 2, 14, {96, 156, 66}},
    {-11, -35, 8, {240, 168, 190}}, {60, -48, 11, {214, 150, 58}},  {-62, -50, 12, {110, 164, 64}},
};

}  // namespace

world::part::PartId build(const Builder& build) {
    square(build);
    for (const House& plan : kHouses) house(build, plan);
    terrace(build.at({-29, 0, -43}, 25));
    jetty(build.at({0, 0, -40}));
    wind_chime(build.at(kChime));
    boat(build.at({16, valley::kWaterLevel, -84}, 60));
    for (const Tree& tree : kTrees)
        broadleaf(build.at(ground_at(tree.x, tree.z), 7 * tree.x), tree.size, tree.leaves);
    woods(build);
    return lookout(build.at(kLiftFoot));
}

float lift_height(double seconds) {
    // The remainder is taken in double, since a float would lose fractions of a second after a
    // long run.
    const auto time = static_cast<float>(std::fmod(seconds, 16));
    // Over a cycle of 16 seconds the first ramp lifts and the second lowers: at 2 the height is 0,
    // at 10 it is 20 * (1 - 0) = 20, and at 16 the cycle starts again from 0.
    return kLiftRise * (render::ramp(4, 8.5f, time) - render::ramp(11.5f, 16, time));
}

}  // namespace local::village
