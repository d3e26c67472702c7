/*
 * Checks how a wheel and a dragged scroll bar move a scrolling frame's CanvasPosition. The fixture
 * builds a window of 300 by 200 at (100, 50) over a canvas 1000 high, which leaves a range of 1000
 * - 200 = 800. Wheel speeds up when notches come quickly, so time is passed in by hand through the
 * shared now, while Drag remembers where a thumb was taken and turns pointer travel into canvas
 * travel. Both write through the runtime, and the tests read the result back from the tree.
 */
#include "client/input/scrolling.h"

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "script/core/runtime.h"
#include "support/gui_tree.h"

namespace client::scrolling {
namespace {

using namespace std::chrono_literals;
using dod::types::Vector2;
using support::GuiTree;
using testing::ElementsAre;

constexpr Pair kScreen{1280, 720};

class ScrollingFrames : public testing::Test {
protected:
    // A frame that has not been scrolled may lack the property, which counts as the top left
    // corner.
    Vector2 position() const { return tree.dom.get(frame).get_or("CanvasPosition"_name, Vector2{}); }

    // How far each notch moves the canvas, each coming that long after the one before.
    std::vector<float> steps(float lines, std::initializer_list<std::chrono::milliseconds> pauses) {
        std::vector<float> moves;
        for (const auto pause : pauses) {
            const float before = position().y;
            EXPECT_TRUE(wheel.turn(runtime, label, kScreen, lines, now += pause));
            moves.push_back(position().y - before);
        }
        return moves;
    }

    GuiTree tree;
    const dod::Id frame = tree.add_at("ScrollingFrame", tree.screen, {100, 50, 300, 200},
                                      {{"CanvasSize", GuiTree::offsets(0, 1000)}});
    const dod::Id label = tree.add_at("TextLabel", frame, {0, 0, 50, 50});
    // The shared pointer is built on an empty owner, so it points at the tree's dom without
    // keeping it alive. The tree therefore has to outlive the runtime, which its earlier
    // declaration ensures.
    const std::shared_ptr<script::runtime::Runtime> owner =
        script::runtime::Runtime::from_shared({std::shared_ptr<void>(), &tree.dom});
    script::runtime::Runtime& runtime = *owner;
    Wheel::Clock::time_point now;
    // Reads now, so it has to be declared after it. The starting time counts as the moment of the
    // last notch.
    Wheel wheel{now};
    Drag drag;
};

TEST_F(ScrollingFrames, QuickNotchesSpeedUpAndAPauseOrATurnBackDoesNot) {
    // A notch after 250 ms still belongs to the run, so the next moves 20; after 300 ms the run
    // starts over and the next still moves 10. The moves add up to 340, well short of 800, so the
    // end of the canvas cuts none of them.
    EXPECT_THAT(steps(-1, {1s, 250ms, 10ms, 10ms, 10ms, 10ms, 300ms, 10ms}),
                ElementsAre(10, 10, 20, 80, 100, 100, 10, 10));
    // Turning back starts over despite the short pause, and 3 lines move no further than 1: the
    // sign gives the direction.
    EXPECT_THAT(steps(3, {10ms}), ElementsAre(-10));
}

TEST_F(ScrollingFrames, AWheelTurnedQuicklyFromTheStartSpeedsUpAtOnceEitherWay) {
    EXPECT_THAT(steps(-1, {10ms, 10ms, 10ms}), ElementsAre(10, 20, 80));
    // Forgets the run downwards, so that the upward notches count as a start and not as a turn
    // back.
    wheel = Wheel(now);
    EXPECT_THAT(steps(1, {10ms, 10ms}), ElementsAre(-10, -20));
}

TEST_F(ScrollingFrames, TheWheelStopsAtTheEndAndNeverSlowsOnAShortCanvas) {
    tree.set(frame, {{"Size", GuiTree::offsets(300, 15)}, {"CanvasSize", GuiTree::offsets(0, 50)}});
    // The range is 50 - 15 = 35: three steps of 10, the remaining 5, then 0. The step stays at 10
    // here, where a taller window would have reached 20 and 80.
    EXPECT_THAT(steps(-1, {1s, 10ms, 10ms, 10ms, 10ms}), ElementsAre(10, 10, 10, 5, 0));
}

TEST_F(ScrollingFrames, TheNearestEnabledFrameDecidesWhetherTheWheelIsTaken) {
    const dod::Id inner =
        tree.add_at("ScrollingFrame", frame, {0, 0, 50, 50}, {{"CanvasSize", GuiTree::offsets(0, 50)}});
    // The inner frame's canvas is no larger than its window, so it has nothing to scroll, yet
    // being enabled it keeps the wheel from the outer frame. Disabled, it is passed over.
    EXPECT_FALSE(wheel.turn(runtime, inner, kScreen, -1, now));
    tree.set(inner, {{"ScrollingEnabled", false}});
    EXPECT_TRUE(wheel.turn(runtime, inner, kScreen, -1, now));
    EXPECT_EQ(position().y, 10);
    EXPECT_FALSE(wheel.turn(runtime, 9999, kScreen, -1, now));
}

TEST_F(ScrollingFrames, ValuesThatAreNotFiniteCountAsAbsent) {
    tree.set(frame, {{"CanvasSize", GuiTree::shares(0, INFINITY)},
                     {"CanvasPosition", Vector2{NAN, 50}},
                     {"ScrollBarThickness", NAN}});
    EXPECT_EQ(measures(tree.dom, frame, kScreen).thickness, 12);
    scroll_by(runtime, frame, kScreen, {0, 10});
    // One bad coordinate discards the whole position, so the 50 is gone too and scrolling starts
    // from 0.
    EXPECT_EQ(position(), (Vector2{0, 10}));
    scroll_by(runtime, frame, kScreen, {500, 500});
    // The default canvas is two windows high, giving a range of 400 - 200 = 200 and none sideways.
    EXPECT_EQ(position(), (Vector2{0, 200}));
}

TEST_F(ScrollingFrames, AThumbFollowsThePointerUntilItsFrameIsGone) {
    // The thumb is 40 long and travels 160 over a range of 800.
    EXPECT_FALSE(drag.start(tree.dom, frame, kScreen, {387, 60}));
    EXPECT_FALSE(drag.start(tree.dom, frame, kScreen, {395, 91}));
    EXPECT_FALSE(drag.start(tree.dom, label, kScreen, {395, 60}));
    ASSERT_TRUE(drag.start(tree.dom, frame, kScreen, {400, 90}));
    drag.move(runtime, kScreen, {0, 100});
    // Travel is measured from where the thumb was taken: (106 - 90) * 800 / 160 = 80. The
    // pointer's x plays no part, so leaving the bar sideways does not end the drag.
    drag.move(runtime, kScreen, {0, 106});
    EXPECT_EQ(position(), (Vector2{0, 80}));
    tree.dom.destroy(frame);
    // The drag holds an id, not the frame itself, and ends at the first move that finds the frame
    // gone.
    drag.move(runtime, kScreen, {0, 120});
    EXPECT_FALSE(drag.active());
}

TEST_F(ScrollingFrames, TheOtherBarLengthensTheRangeAndShortensTheThumb) {
    // The thumb is 150 - 11 long and travels 149 over a range of 312.
    tree.set(frame, {{"CanvasSize", GuiTree::offsets(600, 1000)}});
    EXPECT_FALSE(drag.start(tree.dom, frame, kScreen, {240, 245}));
    // The other bar takes 12 off the window, leaving 288, so the range is 600 - 288 = 312 and the
    // travel 288 - 139 = 149. The thumb ends at x = 100 + 139 = 239, and 74.5 is half its travel,
    // hence 156.
    ASSERT_TRUE(drag.start(tree.dom, frame, kScreen, {239, 245}));
    drag.move(runtime, kScreen, {239 + 74.5f, 0});
    EXPECT_EQ(position(), (Vector2{156, 0}));
}

}  // namespace
}  // namespace client::scrolling
