#include <gmock/gmock.h>

#include "native/app.h"
#include "native/zq7_android.h"

namespace zq7 {
namespace {

using namespace mobile::gesture;

// No function of the C interface shows the gesture queue, so the C host cannot test this.
TEST(Android, QueuesGesturesOnlyWhileStarted) {
    Java_com_brasmoor_zq7_InputListener_nativePassTapGesture(nullptr, nullptr, 9, 9);
    zq7_start(800, 600, nullptr, 1);
    Java_com_brasmoor_zq7_InputListener_nativePassTapGesture(nullptr, nullptr, 7, -8);
    for (const int state : {0, 2, 3, -1, 256}) {
        Java_com_brasmoor_zq7_InputListener_nativePassPinchGesture(nullptr, nullptr, state, 1, 2, 3, 4, 5, 6);
    }

    Gestures queued;
    slot().with([&](App& app) { queued = app.gestures; });
    zq7_stop();
    EXPECT_EQ(queued.take(), Gesture(Tap{{7, -8}}));
    for (const std::uint8_t phase : {1, 3, 0, 0, 0}) {
        EXPECT_EQ(queued.take(), Gesture(Pinch{phase, {{{1, 2}, {3, 4}}}, 5, 6}));
    }
    EXPECT_FALSE(queued.take());
}

}  // namespace
}  // namespace zq7
