// The shipped scripts on the real App, as a player meets them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/app_rig.h"

namespace client {
namespace {

namespace to_client = net::packet::to_client;
using platform::event::Touch;
using render::gui::Rect;
using testing::Contains;
using testing::EndsWith;
using testing::Field;
using testing::Not;
using enum platform::event::TouchPhase;

// A game on a phone that is held upright.
class Interface : public testing::Test {
protected:
    // The size is set before the window opens, so the scripts lay out their first frame for an
    // upright screen.
    Interface() {
        rig.window->size = {390, 844};
        rig.open_window();
        rig.run_frames();
    }

    // Fails a test in which a script raised an error, even if no other expectation noticed. The
    // body runs before `rig` is destroyed, so the runtime is still there to ask.
    ~Interface() override { EXPECT_THAT(rig.game().core->runtime->scheduler().errors(), testing::IsEmpty()); }

    void join() {
        rig.receive(to_client::ClientContent{});
        rig.join();
        rig.run_frames(40);
    }

    // Gives the scripts two frames after each touch, so that they handle a press before its move
    // or release arrives.
    void touch(std::initializer_list<Touch> touches) {
        for (const Touch& one : touches) {
            rig.send(one);
            rig.run_frames(2);
        }
    }

    // Finger 9 is none of those that the tests hold down themselves, so a tap cannot be taken for
    // one of them.
    void tap(float x, float y) { touch({{9, Started, x, y}, {9, Ended, x, y}}); }

    const std::vector<Rect>& gui() const { return rig.game().stage.scene.gui; }
    static auto shows(const std::string& text) { return Contains(Field(&Rect::text, text)); }

    support::AppRig rig;
};

TEST_F(Interface, OneThumbWalksWhileTheOtherJumpsAndNoCursorShows) {
    EXPECT_THAT(gui(), shows("Joining the game"));
    join();
    // Finger 1 drags up by 50 to walk and stays down, while finger 2 presses jump.
    touch({{1, Started, 100, 740}, {1, Moved, 100, 690}, {2, Started, 306, 752}});
    rig.run_frames(10);
    EXPECT_GT(rig.humanoid().position.y, 7);

    // Lifting the jumping finger must not stop the walk: the speed is still about 16 until finger
    // 1 goes up.
    touch({{2, Ended, 306, 752}});
    rig.run_frames(60);
    EXPECT_NEAR(rig.humanoid().velocity.length(), 16, 1);
    touch({{1, Ended, 100, 690}});
    rig.run_frames(30);
    EXPECT_NEAR(rig.humanoid().velocity.length(), 0, 0.5);

    const auto cursor = Contains(Field(&Rect::image, EndsWith("Cursor.png")));
    EXPECT_THAT(gui(), Not(cursor));
    // Touches alone show no cursor; the first cursor movement brings it up.
    rig.send(platform::event::CursorMoved{200, 300});
    rig.run_frames();
    EXPECT_THAT(gui(), cursor);
}

TEST_F(Interface, ADragTurnsTheCameraAndAPinchZoomsIt) {
    join();
    // The camera's offset from a point 1.5 above the character's position, so its length is the
    // zoom and its horizontal part the heading.
    const auto arm = [&] {
        return rig.game().cameras.render_camera().eye - rig.humanoid().position -
               world::math::Vec3{0, 1.5f, 0};
    };
    const world::math::Vec3 before = arm().horizontal().direction_or_zero();
    // The first 10 units only start the drag and turn nothing. The turn comes from 30 to 287,
    // which is 257 units, and a right angle makes the dot product 0.
    touch({{1, Started, 20, 300}, {1, Moved, 30, 300}, {1, Moved, 287, 300}});
    EXPECT_NEAR(arm().horizontal().direction_or_zero().dot(before), 0, 0.01)
        << "257 units are a quarter turn";

    // Finger 1 still rests at 287, so the gap grows from 100 to 200, and twice the gap halves the
    // distance of 12.5.
    touch({{2, Started, 187, 300}, {2, Moved, 87, 300}});
    EXPECT_NEAR(arm().length(), 12.5 / 2, 0.1);
}

TEST_F(Interface, TheMenuSetsVolumeAndFullscreenAndAKickEndsBoth) {
    join();
    tap(30, 23);
    tap(334, 417);
    EXPECT_FLOAT_EQ(rig.game().core->runtime->master_volume(), 0.6f);
    tap(280, 475);
    EXPECT_TRUE(rig.window->fullscreen);

    // The reason is shown with a capital first letter and its code, and the open menu gives way to
    // it.
    rig.receive(to_client::Kicked{.reason = "go home.", .code = 267});
    rig.run_frames(2);
    EXPECT_THAT(gui(), testing::AllOf(shows("Go home. (Error Code: 267)"), Not(shows("Resume"))));
    EXPECT_FALSE(rig.window->fullscreen);
}

TEST_F(Interface, NameTagsKeepOffTheMenu) {
    join();
    rig.receive(to_client::PlayerJoined{2, "Ada"});
    // The name comes from PlayerJoined and the place from this packet; the tag needs both.
    rig.receive(
        to_client::Players{0, {{.user_id = 2, .position = {0, 3, 0}, .health = 100, .max_health = 100}}});
    rig.run_frames(2);
    EXPECT_THAT(gui(), shows("Ada"));
    tap(30, 23);
    EXPECT_THAT(gui(), Not(shows("Ada")));
    // This tap closes the menu, and the tag is back within the 20 frames that follow.
    tap(195, 359);
    rig.run_frames(20);
    EXPECT_THAT(gui(), shows("Ada"));
}

}  // namespace
}  // namespace client
