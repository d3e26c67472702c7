/*
 * Checks the easing curves, the mixing of UDim2 values and a tween whose script state has gone.
 * Curves are sampled at a few points whose values follow from symmetry, so one row covers three
 * directions. Mixing is tested at the limits of 32-bit offsets.
 */
#include "script/core/tween.h"

#include <gtest/gtest.h>

#include "support/script_place.h"

namespace script::tween {
namespace {

using dod::types::UDim2;

TEST(Easing, FollowsTheCurveOfEachStyleAndDirection) {
    using enum Direction;
    struct Row {
        Style style;
        float in_at_half, in_out_at_quarter;
    };
    // For most rows InOut at a quarter is half of In at a half: Quad gives 0.25 / 2 = 0.125. Back
    // differs because its InOut form overshoots further. A style out of range acts as Linear, and
    // a direction out of range as Out.
    constexpr Row kRows[] = {
        {Style::Linear, 0.5f, 0.25f},
        {Style::Sine, 0.292893f, 0.146447f},
        {Style::Back, -0.087698f, -0.099682f},
        {Style::Quad, 0.25f, 0.125f},
        {Style::Quart, 0.0625f, 0.03125f},
        {Style::Quint, 0.03125f, 0.015625f},
        {Style{7}, 0.5f, 0.25f},
    };
    for (const auto [style, half, quarter] : kRows) {
        SCOPED_TRACE(std::to_underlying(style));
        // Out mirrors In, and the second half of InOut mirrors the first.
        EXPECT_NEAR(factor(style, In, 2, 4), half, 1e-5);
        EXPECT_NEAR(factor(style, Out, 2, 4), 1 - half, 1e-5);
        EXPECT_NEAR(factor(style, Direction{5}, 2, 4), 1 - half, 1e-5);
        EXPECT_NEAR(factor(style, InOut, 1, 4), quarter, 1e-5);
        EXPECT_NEAR(factor(style, InOut, 3, 4), 1 - quarter, 1e-5);
        EXPECT_EQ(factor(style, InOut, 9, 4), 1);
        // With no duration the tween counts as finished, which avoids dividing 0 by 0.
        EXPECT_EQ(factor(style, In, 0, 0), 1);
    }
}

TEST(Easing, RoundsOffsetsAwayFromZeroAndNeverOverflows) {
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    // 0.75 of 50 is 37.5, which becomes 38, and -37.5 becomes -38.
    EXPECT_EQ(between({}, {{1, -50}, {0.5f, 50}}, 0.75f), (UDim2{{0.75f, -38}, {0.375f, 38}}));
    // The expected value follows from wrapping: the difference wraps to 2, half of it is 1, and
    // kMost + 1 wraps to the lowest value.
    EXPECT_EQ(between({{0, kMost}}, {{0, -kMost}}, 0.5f).x.offset, -kMost - 1);
    EXPECT_EQ(between({}, {{0, kMost}}, 1.1f).x.offset, kMost);
    // A NaN factor leaves the start value in place.
    EXPECT_EQ(between({{0, 7}}, {{0, 9}}, std::nanf("")).x.offset, 7);
}

TEST(Tweens, OutliveTheStateThatStartedThem) {
    const support::ScriptPlace place;
    const Bytecode chunk =
        compile("workspace:TweenSize(UDim2.new(1, 2, 3, 4), 0, 0, 0, true, error)").value();
    // The Vm is a temporary and is gone once this statement ends. The tween lives in the runtime,
    // so it still reaches its goal, but the callback has no state left to run in.
    ASSERT_TRUE(
        vm::Vm::with_runtime(vm::Role::Local, place.runtime, security::Identity::GameScript)->run("", chunk));
    EXPECT_TRUE(place.runtime->step_tweens(0).empty());
    EXPECT_EQ(place.eval("return workspace.Size == UDim2.new(1, 2, 3, 4)"), "true");
}

}  // namespace
}  // namespace script::tween
