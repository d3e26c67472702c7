/*
 * Checks the sizes a surface reports, the iOS version and scale rules, and how Startup combines
 * both into a drawable size. A surface divides its physical size by its density, and on iOS the
 * drawable multiplies the logical size by the content scale.
 */
#include "mobile/surface.h"

#include <cmath>

#include <gtest/gtest.h>

#include "mobile/apple.h"
#include "mobile/startup.h"

namespace mobile {
namespace {

using surface::Surface;

TEST(Surface, LogicalSizeFollowsTheUsableDensityWithinItsLimits) {
    // Sizes are physical / density, rounded down (1001 / 2 gives 500) and held between 16 and
    // 8192. A density that is zero, negative or not finite counts as 1. Tiny densities make
    // quotients far too big for an integer, so the limits must apply before the conversion. One
    // device name, matched in full, has a fixed size whatever else is passed.
    const struct {
        Surface surface;
        Size logical;
    } cases[] = {
        {{2048, 1536, "", 2}, {1024, 768}},
        {{1001, 101, "", 2}, {500, 50}},
        {{2048, 1536, "", 0}, {2048, 1536}},
        {{2048, 1536, "", -2}, {2048, 1536}},
        {{2048, 1536, "", NAN}, {2048, 1536}},
        {{2048, 1536, "", INFINITY}, {2048, 1536}},
        {{10, 10, "", 1}, {16, 16}},
        {{20000, 100, "", 1}, {8192, 100}},
        {{800, 600, "", 1e-30f}, {8192, 8192}},
        {{800, 0, "", 1e-45f}, {8192, 16}},
        {{100, 200, "SM-T230NU", 2}, {960, 600}},
        {{100, 200, "SM-T230NUX", 2}, {50, 100}},
    };
    for (const auto& [surface, logical] : cases) {
        EXPECT_EQ(surface.logical(), logical) << surface.device() << " at " << surface.density();
    }
}

TEST(Surface, ConvertsPointsByTheUsableDensity) {
    EXPECT_EQ(Surface(8, 8, "", 2).to_logical({10, 5}), (Point{5, 2.5}));
    EXPECT_EQ(Surface(8, 8, "", 2).to_physical({10, 5}), (Point{20, 10}));
    EXPECT_EQ(Surface(8, 8, "", 0).to_logical({10, 5}), (Point{10, 5}));
}

TEST(Apple, ReadsTheFirstTwoNumbersOfAVersion) {
    // Each of the two numbers falls back to 0 by itself: "4294967296" does not fit into 32 bits,
    // but the 3 after it still counts. A part must be a number as a whole, so "12b" and " 7" give
    // 0.
    const std::pair<const char*, apple::Version> cases[] = {
        {"13.4.1", {13, 4}}, {"14", {14, 0}},   {"beta", {0, 0}},
        {"", {0, 0}},        {"+9.+2", {9, 2}}, {".7", {0, 7}},
        {"12b.-1", {0, 0}},  {" 7.1", {0, 1}},  {"4294967296.3", {0, 3}},
    };
    for (const auto& [text, version] : cases) EXPECT_EQ(apple::parse_version(text), version) << text;
}

TEST(Apple, RetinaNeedsPermissionADenseScreenAndVersionSix) {
    EXPECT_EQ(apple::content_scale("6.0", true, 2), 2);
    EXPECT_EQ(apple::content_scale("5.1", true, 3), 1);
    EXPECT_EQ(apple::content_scale("6.0", false, 3), 1);
    EXPECT_EQ(apple::content_scale("6.0", true, 1.9f), 1);
    // Doubling 4'000'000'000 would overflow 32 bits, so the width stops at the largest value.
    EXPECT_EQ(apple::drawable({4'000'000'000, 10}, "6", true, 2), (Size{4'294'967'295, 20}));
}

TEST(Startup, OnlyIosScalesTheDrawable) {
    // 1200 by 900 at density 3 is 400 by 300 logical. The content scale is 2, not 3, which gives
    // 800 by 600.
    EXPECT_EQ((Startup{"", 1200, 900, 3, "13.0", PlatformKind::Ios}.drawable(true)), (Size{800, 600}));
    EXPECT_EQ((Startup{"", 1200, 900, 3, "13.0", PlatformKind::Ios}.drawable(false)), (Size{400, 300}));
    EXPECT_EQ((Startup{"", 1200, 900, 3, "13.0", PlatformKind::Android}.drawable(true)), (Size{400, 300}));
    EXPECT_EQ((Startup{"SM-T230NU", 1, 1, 3, "6", PlatformKind::Ios}.drawable(true)), (Size{1920, 1200}));
    EXPECT_EQ((Startup{"SM-T230NU", 1, 1, 1, "6", PlatformKind::Ios}.drawable(true)), (Size{960, 600}));
}

}  // namespace
}  // namespace mobile
