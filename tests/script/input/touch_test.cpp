/*
 * Checks how finger events from the device become script events. Touchscreen remembers the fingers
 * that are down, so a touch has to begin before it can move or end, and a short one yields a tap
 * and a mouse click. Gestures and motion sensors skip that state and are fired directly. Gesture
 * points are reported without the GUI inset, while input objects keep the raw screen position.
 */
#include <gtest/gtest.h>

#include "script/input/gestures.h"
#include "script/input/guiservice.h"
#include "script/input/motion.h"
#include "script/input/service.h"
#include "script/input/touchscreen.h"
#include "support/listening_place.h"

namespace script::input {
namespace {

using mobile::touch::Phase;

class Touches : public testing::Test {
protected:
    Touches() {
        // One inset is stored as an integer and the other as a float, so both kinds of number must
        // be read.
        dom.set(guiservice::service_of(dom), "GuiInsetLeft"_name, 10);
        dom.set(guiservice::service_of(dom), "GuiInsetTop"_name, 36.0f);
        place.listen(service,
                     "InputBegan InputEnded TouchStarted TouchMoved TouchEnded TouchTap "
                     "TouchPinch TouchLongPress TouchPan TouchSwipe");
    }

    // Uses one finger at a fixed place. Less the insets of 10 and 36, the point (110, 136) is
    // reported in gestures as (100, 100).
    std::string touch(Phase phase, double time, bool sunk = false) {
        screen.event(context, {.id = 1, .position = {110, 136}, .time = time, .phase = phase, .sunk = sunk});
        return place.heard();
    }

    support::ListeningPlace place;
    dod::dom::Dom& dom = place.dom();
    Context context = place.context();
    dod::Id service = service_of(dom);
    touchscreen::Touchscreen screen;
};

TEST_F(Touches, ATapIsAlsoAClickUnlessTheGuiTookIt) {
    EXPECT_EQ(touch(Phase::Began, 0), "InputBegan(Touch,false) TouchStarted(Touch,false)");
    EXPECT_EQ(touch(Phase::Ended, 0.1),
              "InputEnded(Touch,false) TouchEnded(Touch,false) TouchTap({100, 100},false) "
              "InputBegan(MouseButton1,false) InputEnded(MouseButton1,false)");
    EXPECT_EQ(place.eval("return tostring(game.UserInputService.Inputs.InputObject.Position)"),
              "110, 136, 0");

    // A touch that the GUI took still ends in a tap, marked as processed, but no mouse click
    // follows.
    touch(Phase::Began, 1, /*sunk=*/true);
    EXPECT_EQ(touch(Phase::Ended, 1.1, /*sunk=*/true),
              "InputEnded(Touch,true) TouchEnded(Touch,true) TouchTap({100, 100},true)");
}

TEST_F(Touches, ALongOrSunkTouchIsNoTap) {
    touch(Phase::Began, 0);
    // The move is (3, 4) from where the finger began, which the newest input object must hold as
    // its Delta.
    screen.event(context, {.id = 1, .position = {113, 140}, .time = 0.1, .phase = Phase::Moved});
    EXPECT_EQ(place.heard(), "TouchMoved(Touch,false)");
    const dod::Id moved = *dom.of_class("InputObject"_name).last();
    EXPECT_EQ(dom.get(moved).get_or("Delta"_name, Vector3{}), (Vector3{3, 4, 0}));
    EXPECT_EQ(touch(Phase::Ended, 0.3), "InputEnded(Touch,false) TouchEnded(Touch,false)");

    touch(Phase::Began, 1);
    // Marks the touch as taken after it began. Although the end event itself is not sunk, neither
    // tap nor click follows.
    screen.sunk({110, 136});
    EXPECT_EQ(touch(Phase::Ended, 1.1), "InputEnded(Touch,false) TouchEnded(Touch,false)");
}

TEST_F(Touches, UnknownFingersAndASwitchedOffScreenAreSilent) {
    // No finger has begun, so there is nothing to end.
    EXPECT_EQ(touch(Phase::Ended, 0), "");
    screen.turn_on(dom, false);
    EXPECT_EQ(touch(Phase::Began, 0), "");
    // The fallback is true, so this passes only if the property was really set to false.
    EXPECT_FALSE(dom.get(service).get_or("TouchEnabled"_name, true));
}

TEST_F(Touches, GesturesReportTheirPointsWithoutTheInset) {
    // Less the insets, these are (1, 2) and (3, 4). The other two vectors of the pan are not
    // screen points and pass unchanged.
    const Vector2 points[] = {{11, 38}, {13, 40}};
    fire_pinch(context, points, State::Change, true, 2, 0.5f);
    fire_long_press(context, points, State::Begin, false);
    EXPECT_EQ(place.heard(),
              "TouchPinch({1, 2,3, 4},2,0.5,Change,true) TouchLongPress({1, 2,3, 4},Begin,false)");
    fire_pan(context, points, {5, 6}, {7, 8}, State::End, false);
    fire_swipe(context, "Up", 2, true);
    // A direction without an enum item reaches the script as plain text instead of being dropped.
    fire_swipe(context, std::string("A direction that has no item"), 1, false);
    EXPECT_EQ(place.heard(),
              "TouchPan({1, 2,3, 4},5, 6,7, 8,End,false) TouchSwipe(Up,2,true) "
              "TouchSwipe(A direction that has no item,1,false)");
}

TEST_F(Touches, EachSensorKeepsOneObject) {
    place.listen(service, "DeviceAccelerationChanged DeviceGravityChanged");
    fire_acceleration(context, {1, 2, 3});
    fire_gravity(context, {0, -1, 0});
    // Delta compares with the previous acceleration, 5 - 3 = 2 in z; the gravity reading in
    // between does not disturb it, as it has an object of its own.
    fire_acceleration(context, {1, 2, 5});
    EXPECT_EQ(place.heard(),
              "DeviceAccelerationChanged(Accelerometer) DeviceGravityChanged(Accelerometer) "
              "DeviceAccelerationChanged(Accelerometer)");
    EXPECT_EQ(place.eval("local it = game.UserInputService.Acceleration return `{it.Position}; {it.Delta}`"),
              "1, 2, 5; 0, 0, 2");

    // Adds to the same `heard` list that place.heard reads.
    place.eval(R"(game.UserInputService.DeviceRotationChanged:Connect(function(input, frame)
        table.insert(heard, `{input.UserInputType.Name}({frame.RightVector.X})`)
    end))");
    // An all-zero rotation cannot be normalised and counts as no rotation, giving 1. The second
    // has length 2 and must be scaled first: 1 - 2 * 1 = -1, where the raw value would give 1 - 2
    // * 4 = -7.
    fire_rotation(context, {}, {0, 0, 0, 0});
    fire_rotation(context, {}, {0, 2, 0, 0});
    EXPECT_EQ(place.heard(), "Gyro(1) Gyro(-1)");
}

}  // namespace
}  // namespace script::input
