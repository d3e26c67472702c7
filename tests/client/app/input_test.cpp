/*
 * Sends synthetic keyboard, pointer, wheel and touch events into an App through AppRig, then
 * checks what reached scripts, the camera, the disk and the window's cursor grab. Script handlers
 * add words to `_G.notes` through `_G.note`, and take_notes joins and empties that list, so a
 * check sees only what was noted since the last one. A test that uses `_G.note` or `_G.screen` has
 * to call prepare first. Expected note strings are compared whole, so an extra event fails a test
 * just as a lost one does.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "dod/place_file.h"
#include "support/app_rig.h"

namespace client {
namespace {

namespace event = platform::event;
using platform::CursorGrab;
using support::AppRig;
using enum platform::KeyCode;

/// Makes `_G.note(text)`, and `_G.screen` for GUI objects that lie above the core GUI.
void prepare(AppRig& rig) {
    // A failed ASSERT returns only from this helper; the calling test still goes on.
    ASSERT_EQ(rig.eval(R"(_G.notes = {}
        function _G.note(text) table.insert(_G.notes, text) end
        _G.screen = Instance.new("ScreenGui", game.CoreGui)
        _G.screen.DisplayOrder = 1000)"),
              "");
}

// Frames run before the list is read, so that handlers which wait for a frame have had their turn.
std::string take_notes(AppRig& rig) {
    rig.run_frames();
    return rig.eval("local all = table.concat(_G.notes, ' ') table.clear(_G.notes) return all");
}

// Both halves go out with no frame between them, at the spot where the cursor was last sent.
void click(AppRig& rig, event::Button button) {
    rig.send(event::MouseButton{button, true});
    rig.send(event::MouseButton{button, false});
}

// G goes down before the box has focus, so its release is still reported, while the keys typed
// into the box reach no InputBegan or InputEnded handler.
TEST(Keyboard, AFocusedBoxTakesEveryKeyButTheReleaseOfOneThatWasDown) {
    AppRig rig;
    prepare(rig);
    rig.eval(R"(local keys = game:GetService("UserInputService")
        keys.InputBegan:Connect(function(input) _G.note("+" .. input.KeyCode.Name) end)
        keys.InputEnded:Connect(function(input) _G.note("-" .. input.KeyCode.Name) end)
        _G.box = Instance.new("TextBox", _G.screen)
        _G.box.Text = ""
        _G.box.FocusLost:Connect(function(entered) _G.note(_G.box.Text .. ":" .. tostring(entered)) end))");
    rig.key(KeyG, true);
    // A repeat is not a new press: the expected notes hold a single "+G".
    rig.send(event::Key{.code = KeyG, .pressed = true, .repeat = true});
    rig.eval("_G.box:CaptureFocus()");
    rig.key(KeyG, false);
    rig.key(KeyA, true, "é two\t");
    rig.key(KeyA, false);
    // With Control held, the "a" is not typed and Backspace takes the whole last word, so "é two"
    // and its tab shrink to "é ". After Control comes up, "x" makes it "é x", and Enter gives up
    // the focus with `entered` true.
    rig.key(ControlLeft, true);
    rig.key(KeyA, true, "a");
    rig.key(Backspace, true);
    rig.key(ControlLeft, false);
    rig.key(KeyX, true, "x");
    rig.key(Enter, true);
    EXPECT_EQ(take_notes(rig), "+G -G é x:true");
}

// W goes down inside the box, repeats outside it and is let go inside it again. If the release
// were swallowed there, W would count as held from the repeat on and keep the free camera moving.
TEST(Keyboard, AKeyThatOnlyRepeatedOutsideABoxStillComesUp) {
    AppRig rig;
    prepare(rig);
    rig.eval(R"(_G.box = Instance.new("TextBox", _G.screen) _G.box:CaptureFocus())");
    rig.key(KeyW, true);
    rig.eval("_G.box:ReleaseFocus()");
    rig.send(event::Key{.code = KeyW, .pressed = true, .repeat = true});
    rig.eval("_G.box:CaptureFocus()");
    rig.key(KeyW, false);
    // Read after the release, so a step taken while W repeated outside the box does not count.
    const world::math::Vec3 before = rig.game().cameras.free.position;
    rig.run_frames(2);
    EXPECT_EQ(rig.game().cameras.free.position, before);
}

TEST(Keyboard, F12SavesAPictureOrSaysWhyNot) {
    AppRig rig;
    rig.open_window();
    // The working directory belongs to the whole process, so it is remembered here and put back at
    // the end, before the rig and its home folder go away.
    const base::Path started_in = std::filesystem::current_path();
    std::filesystem::current_path(rig.home.path());
    // Has to match the name that the App gives its picture, process id included.
    const std::string name = "zq7-" + std::to_string(getpid()) + ".png";

    // A directory that already has the picture's name makes the write fail.
    std::filesystem::create_directory(name);
    testing::internal::CaptureStderr();
    rig.key(F12, true);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::StartsWith("could not write " + name + ": "));

    std::filesystem::remove(name);
    rig.key(F12, true);
    EXPECT_TRUE(std::filesystem::is_regular_file(name));
    std::filesystem::current_path(started_in);
}

TEST(Keyboard, SlashOpensTheChatAndShiftedFunctionKeysThePanels) {
    AppRig rig;
    rig.open_window();
    rig.join();
    rig.run_frames(5);
    // Runs a frame before it looks, because the list of GUI rectangles is only brought up to date
    // by a frame.
    const auto shows = [&](std::string_view text) {
        rig.run_frames();
        return std::ranges::count(rig.game().stage.scene.gui, text, &render::gui::Rect::text) > 0;
    };
    rig.key(F3, true);
    EXPECT_FALSE(shows("NetworkStats"));
    // No release follows, so Shift is down for the second F3 and for the Slash below too.
    rig.key(ShiftLeft, true);
    rig.key(F3, true);
    EXPECT_TRUE(shows("NetworkStats"));

    rig.key(Slash, true);
    rig.run_frames(2);
    EXPECT_EQ(rig.eval(R"(return game:GetService("UserInputService"):GetFocusedTextBox().Name)"), "Box");
}

TEST(Pointer, HoversClicksAndScrollsTheGuiOrElseMovesTheCamera) {
    AppRig rig;
    rig.open_window();
    rig.join();
    prepare(rig);
    // The list covers 500 to 700 across and 200 to 400 down inside its screen object, and the
    // button fills its upper left 150 by 150. The point 550, 300 is over both, even after the list
    // has scrolled by 10; 900, 600 is over neither.
    rig.eval(R"(_G.list = Instance.new("ScrollingFrame", _G.screen)
        _G.list.Position, _G.list.Size = UDim2.new(0, 500, 0, 200), UDim2.new(0, 200, 0, 200)
        _G.list.CanvasSize = UDim2.new(0, 0, 0, 1000)
        local button = Instance.new("TextButton", _G.list)
        button.Size = UDim2.new(0, 150, 0, 150)
        for _, name in { "MouseEnter", "MouseLeave", "MouseButton1Click" } do
            button[name]:Connect(function() _G.note(name) end)
        end)");
    rig.run_frames(60);
    const auto distance = [&] { return rig.game().cameras.how_far_the_camera_sits(std::nullopt); };

    rig.send(event::CursorMoved{550, 300});
    click(rig, event::Button::Left);
    rig.send(event::Wheel{-1});
    rig.send(event::CursorMoved{900, 600});
    // The touch clicks the button without hovering, so the notes gain a second MouseButton1Click
    // but no second MouseEnter.
    rig.send(event::Touch{.id = 1, .x = 550, .y = 300});
    EXPECT_EQ(take_notes(rig), "MouseEnter MouseButton1Click MouseLeave MouseButton1Click");
    EXPECT_EQ(rig.eval("return _G.list.CanvasPosition.Y"), "10");
    // The notch that scrolled the list must not zoom the camera as well.
    EXPECT_EQ(distance(), 12.5f);

    // The cursor was last sent to 900, 600, off the list, so this notch goes to the camera and
    // brings it from 12.5 to 10.
    rig.send(event::Wheel{1});
    EXPECT_EQ(distance(), 10);
    const float yaw = rig.game().cameras.free.yaw;
    // Motion before the right button is down must not turn the camera. The 10 units after it give
    // 1.2, or 0.12 a unit; had these 50 counted too, the yaw would have changed by 7.2.
    rig.send(event::RawMotion{50, 0});
    rig.send(event::MouseButton{event::Button::Right, true});
    rig.send(event::RawMotion{10, 0});
    EXPECT_NEAR(rig.game().cameras.free.yaw, yaw + 1.2, 1e-3);
    EXPECT_EQ(rig.window->grab, CursorGrab::Confined);
}

// In the first case the three notches move the list by 10, 20 and 80, in the second by 10, 10 and
// 20, although the notches themselves are spaced alike.
TEST(Pointer, TheWheelSpeedsUpFromTheStartOfTheRunAndKeepsItsPaceThroughAResume) {
    // Where the list is after each of three notches 10 ms apart, when the window opens that long after the
    // App is made.
    const std::pair<std::chrono::milliseconds, std::vector<std::string>> cases[] = {
        {std::chrono::milliseconds(0), {"10", "30", "110"}},
        {std::chrono::milliseconds(1000), {"10", "20", "40"}},
    };
    for (const auto& [late, expected] : cases) {
        SCOPED_TRACE(late.count());
        AppRig rig;
        // The clock moves on after the App is made and before its window opens, which is all that
        // differs between the cases.
        rig.now += late;
        rig.open_window();
        rig.join();
        prepare(rig);
        rig.eval(R"(_G.list = Instance.new("ScrollingFrame", _G.screen)
            _G.list.Position, _G.list.Size = UDim2.new(0, 500, 0, 200), UDim2.new(0, 200, 0, 200)
            _G.list.CanvasSize = UDim2.new(0, 0, 0, 1000))");
        rig.run_frames();
        rig.send(event::CursorMoved{550, 300});
        std::vector<std::string> positions;
        for (int notch = 0; notch < 3; ++notch) {
            rig.now += std::chrono::milliseconds(10);
            rig.send(event::Wheel{-1});
            positions.push_back(rig.eval("return _G.list.CanvasPosition.Y"));
            // Opening the window again plays the part of a resume. It comes after each reading, so
            // pace lost here would show in the next notch.
            rig.open_window();
        }
        EXPECT_THAT(positions, testing::ElementsAreArray(expected));
    }
}

// Only the raw motion is noted. While the pointer is locked, the cursor's move to 1, 1 raises no
// InputChanged, and Position.X stays at 640 with the motion given as Delta. The right button's
// release must not undo the lock that the script asked for.
TEST(Pointer, StaysLockedThroughARightClickUntilScriptsLetGo) {
    AppRig rig;
    rig.open_window();
    prepare(rig);
    rig.eval(R"(_G.input = game:GetService("UserInputService")
        _G.input.MouseBehavior = Enum.MouseBehavior.LockCenter
        _G.input.InputChanged:Connect(function(move) _G.note(move.Position.X .. "+" .. move.Delta.X) end))");
    rig.run_frames();
    click(rig, event::Button::Right);
    rig.send(event::CursorMoved{1, 1});
    rig.send(event::RawMotion{7, 0});
    EXPECT_EQ(take_notes(rig), "640+7");
    EXPECT_EQ(rig.window->grab, CursorGrab::Locked);

    rig.eval("_G.input.MouseBehavior = Enum.MouseBehavior.Default");
    // The script's change reaches the window's grab in a frame, not at the assignment.
    rig.run_frames();
    EXPECT_EQ(rig.window->grab, CursorGrab::None);
}

TEST(Pointer, HoversOverAClickDetectorWithinItsReachOfTheCharacter) {
    dod::dom::Dom place;
    const dod::Id part = place.insert("Part"_name, "Bell", place.insert("Workspace"_name, "Workspace"));
    // With the Bell at 15 along X, a reach of 10 falls short and one of 16 gets there.
    place.set(part, "CFrame"_name, dod::types::CFrame{{15, 3, 0}});
    place.insert("ClickDetector"_name, "Ring", part);
    // Declared before the rig, so the folder outlives the App that loads the place from it.
    const support::TempFolder folder;
    ASSERT_TRUE(base::write_file(folder / "bell.dodlx", dod::to_xml_bytes(place)));

    AppRig rig(folder / "bell.dodlx");
    rig.open_window();
    prepare(rig);
    rig.eval(R"(for _, name in { "MouseHoverEnter", "MouseHoverLeave" } do
        workspace.Bell.Ring[name]:Connect(function() _G.note(name) end)
    end)");
    for (const auto& [reach, notes] : {std::pair("10", ""), {"16", "MouseHoverEnter MouseHoverLeave"}}) {
        rig.eval(std::string("workspace.Bell.Ring.MaxActivationDistance = ") + reach);
        rig.run_frames();
        rig.send(event::CursorMoved{640, 360});
        // Moves the cursor off the Bell, which ends the hover only if one had begun; with the
        // short reach neither event is noted.
        rig.send(event::CursorMoved{640, 700});
        EXPECT_EQ(take_notes(rig), notes);
    }
}

}  // namespace
}  // namespace client
