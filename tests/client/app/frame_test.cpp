/*
 * Drives the whole client through a test rig, frame by frame, and looks at the results from both
 * sides: the client's own state and what scripts see. Time moves only as the rig's clock is
 * advanced, and input is handed in as events. The later tests connect to a local game server and
 * read back the screenshots the client saves. A change made by a script, key or packet needs at
 * least one more frame before it is checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/link/connect.h"
#include "local/playground.h"
#include "render/images/png.h"
#include "support/app_rig.h"

namespace client {
namespace {

namespace to_client = net::packet::to_client;
using namespace std::chrono_literals;
using support::AppRig;
using testing::IsEmpty;
using world::humanoid::State;
using enum platform::KeyCode;

TEST(Frame, KeysFlyTheCameraUntilTheWorldComesAndThenWalkTheCharacter) {
    AppRig rig;
    const world::math::Vec3 start = rig.game().cameras.free.position;
    rig.key(KeyW, true);
    // One jump of ten seconds. At 0.1 s the 4 studs checked below mean 40 studs a second, whereas
    // the full pause would carry the camera 400.
    rig.now += 10s;
    rig.run_frames();
    EXPECT_NEAR((rig.game().cameras.free.position - start).length(), 4, 1e-3)
        << "a long pause counts as 0.1 s";
    // Released before joining, so that the walk below starts from a new press.
    rig.key(KeyW, false);

    rig.join();
    rig.run_frames(30);
    rig.key(KeyW, true);
    rig.run_frames(60);
    // The distance is measured from the world's origin, not from where the walk began, so it
    // relies on a start close to it.
    EXPECT_NEAR(rig.humanoid().position.horizontal().length(), 15, 1.5);
    // The same walk as scripts see it, which shows that the character's parts follow the humanoid.
    EXPECT_EQ(rig.eval("return game.Players.LocalPlayer.Character.HumanoidRootPart.CFrame.p.Magnitude > 13"),
              "true");

    // W is still held, so this is a jump while walking.
    rig.key(Space, true);
    rig.run_frames(10);
    EXPECT_GT(rig.humanoid().position.y, 7);
    EXPECT_THAT(rig.game().core->runtime->scheduler().errors(), IsEmpty());
}

TEST(Frame, AFallOutOfTheWorldEndsInANewCharacterFiveSecondsLater) {
    // The second pass is the counterpart: with loading switched off, no new character may come.
    for (const bool auto_loads : {true, false}) {
        AppRig rig;
        rig.join();
        rig.eval(auto_loads ? "" : "game.Players.CharacterAutoLoads = false");
        rig.run_frames();
        // Kept to tell the new character from the old one at the end.
        const auto first = rig.game().character.model();
        rig.receive(to_client::Teleport{.position = {0, -600, 0}});
        rig.run_frames(2);
        ASSERT_EQ(rig.humanoid().state, State::Dead);
        EXPECT_EQ(rig.eval("return game.Players.LocalPlayer.Character == nil"), "true");

        // The spawn point moves, and the humanoid stays dead.
        rig.receive(to_client::Teleport{.position = {20, 3, 0}});
        // At 60 frames a second five seconds are 300 frames, so 290 fall just short and the 20
        // after them go past.
        rig.run_frames(290);
        EXPECT_EQ(rig.humanoid().state, State::Dead);
        rig.run_frames(20);
        EXPECT_EQ(rig.humanoid().state != State::Dead, auto_loads);
        EXPECT_EQ(rig.game().character.model().has_value(), auto_loads);
        // Holds in both passes: the model is either a new one or none.
        EXPECT_NE(rig.game().character.model(), first);
    }
}

TEST(Frame, TheHumanoidTakesUpTheHealthThatAScriptWrites) {
    AppRig rig;
    rig.join();
    rig.run_frames(5);
    // Scripts write to the instance, not to the humanoid itself, so frames must run before the
    // value is taken up.
    const auto write_health = [&](std::string_view value) {
        rig.eval(fmt::format("game.Players.LocalPlayer.Character.Humanoid.Health = {}", value));
        rig.run_frames(2);
    };
    write_health("40");
    EXPECT_NEAR(rig.humanoid().health, 40, 0.1) << "the character's own script heals it a little";
    // Rounded down, as the healing may have added a fraction.
    EXPECT_EQ(rig.eval("return math.floor(game.Players.LocalPlayer.Character.Humanoid.Health)"), "40");
    // NaN is ignored and the old health stays.
    write_health("0 / 0");
    EXPECT_NEAR(rig.humanoid().health, 40, 0.1);
    // Held to the maximum of 100.
    write_health("1e9");
    EXPECT_EQ(rig.humanoid().health, 100);
    write_health("0");
    EXPECT_EQ(rig.humanoid().state, State::Dead);
}

TEST(Frame, NumbersThatAreNotFiniteReachNeitherTheHumanoidNorTheCamera) {
    AppRig rig;
    rig.join();
    rig.run_frames(5);
    // The handler writes the bad values again on each heartbeat, so they are there throughout the
    // frames below. The empty result shows that the script itself ran without an error.
    ASSERT_EQ(rig.eval(R"(game:GetService("RunService").Heartbeat:Connect(function()
        local humanoid = game.Players.LocalPlayer.Character.Humanoid
        humanoid.WalkSpeed = 0 / 0
        humanoid:Move(Vector3.new(math.huge, 0, 1))
        workspace.CurrentCamera.FieldOfView = 0 / 0
        workspace.CurrentCamera.CFrame = CFrame.new(0 / 0, 0, 0)
    end))"),
              "");
    rig.run_frames(20);
    EXPECT_TRUE(rig.humanoid().position.is_finite());
    EXPECT_TRUE(rig.game().cameras.render_camera().eye.is_finite());
}

TEST(Frame, WithoutALinkScriptsRequestsAreDropped) {
    AppRig rig;
    // The rig never goes online here, so the message has no server to go to.
    script::runtime::Runtime& runtime = *rig.game().core->runtime;
    runtime.say("hello");
    runtime.do_verb("Exit");
    rig.run_frames();
    // The queues are empty because the frame took the requests out, so they cannot pile up and go
    // off once a link exists.
    EXPECT_THAT(runtime.take_said(), IsEmpty());
    EXPECT_THAT(runtime.take_verbs(), IsEmpty());
    EXPECT_EQ(rig.exit_code, std::nullopt);
}

TEST(Frame, TheTitleShowsTheFrameRateOnlyWhileTracing) {
    AppRig rig;
    rig.open_window();
    for (const auto& [tracing, title] : {std::pair(true, "Tarnel  1 fps  0 parts"), {false, "Tarnel"}}) {
        // The second pass unsets the variable, which also keeps it from later tests in the same
        // process.
        tracing ? setenv("TARNEL_TRACE", "", 1) : unsetenv("TARNEL_TRACE");
        // Two redraws one second apart give a full interval to measure, hence 1 fps.
        for (int frame = 0; frame < 2; ++frame) {
            rig.now += 1s;
            rig.app->redraw(rig);
        }
        EXPECT_EQ(rig.window->title, title);
    }
}

TEST(Frame, WithNothingToDrawWithTheRunFails) {
    AppRig rig;
    // Must be set before the window opens, for that is when the adapter is looked for. The capture
    // has to start before then too.
    rig.window->has_adapter = false;
    testing::internal::CaptureStderr();
    rig.open_window();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("Tarnel: Tarnel found no graphics adapter it can draw with.\n\n"));
    EXPECT_EQ(rig.exit_code, 1);
}

TEST(Frame, EveryWayOutTellsTheServer) {
    // Each way only makes its request; the frames run afterwards act on it.
    const std::pair<const char*, void (*)(AppRig&)> ways[] = {
        {"closing", [](AppRig& rig) { rig.send(platform::event::CloseRequested{}); }},
        {"the verb", [](AppRig& rig) { rig.game().core->runtime->do_verb("Exit"); }},
        {"the quit file", [](AppRig& rig) { (void)base::write_file(rig.home / "tarnel-player.quit", {}); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        // Declared before the rig, so it is destroyed after it and outlives the client's link.
        local::GameServer server;
        AppRig rig;
        rig.app->go_online(connection::connect_with({server.address(), server.identity(), "Ada"}).value(),
                           "Ada");
        // Said before leaving, so the server's record of the visit also shows that chat was
        // delivered.
        rig.game().core->runtime->say("goodbye");
        rig.run_frames();
        leave(rig);
        rig.run_frames();
        EXPECT_EQ(rig.exit_code, 0);
        // Destroys the client first, so that the wait below is for a visit that is really ending.
        rig.app.reset();

        const auto visit = server.wait_for(101, &local::Visit::left);
        ASSERT_TRUE(visit);
        EXPECT_THAT(visit->chat, testing::ElementsAre("goodbye"));
    }
}

// A screen of the place's own GUI in `_G.screen`, where a player's lies.
constexpr std::string_view kPlacesScreen = R"(
    _G.screen = Instance.new("ScreenGui", Instance.new("PlayerGui", Instance.new("Player", game.Players))))";

TEST(Frame, AScreenshotGoesToThePicturesFolderOrTellsWhyNot) {
    local::GameServer server;
    AppRig rig;
    rig.open_window();
    rig.app->go_online(connection::over_tcp({server.address(), server.identity(), "Ada"}).value(), "Ada");
    rig.eval("game.ScreenshotReady:Connect(function(path) _G.saved = path end)");
    // The verb only queues the request, and the frames carry it out.
    const auto shoot = [&] {
        rig.game().core->runtime->do_verb("Screenshot");
        rig.run_frames(2);
    };

    // A plain file where the folder should be makes saving fail.
    ASSERT_TRUE(base::write_file(rig.home / "Pictures", {}));
    shoot();
    EXPECT_THAT(rig.game().stage.scene.gui,
                testing::Contains(
                    testing::Field(&render::gui::Rect::text, testing::StartsWith("Screenshot failed: "))));
    std::filesystem::remove(rig.home / "Pictures");
    rig.eval(kPlacesScreen);
    // A red frame over the whole screen, so that the colour of a pixel tells whether the GUI
    // reached it.
    rig.eval(R"(local cover = Instance.new("Frame", _G.screen)
        cover.Size, cover.BackgroundColor3 = UDim2.fromScale(1, 1), Color3.new(1, 0, 0))");
    rig.run_frames();
    shoot();
    // The folder holds just one picture, under the path that the event gave to scripts.
    EXPECT_THAT(base::list_folder(rig.home / "Pictures/Tarnel"),
                testing::ElementsAre(rig.eval("return _G.saved")));

    const auto picture = render::images::decode_png(base::read_file(rig.eval("return _G.saved")).value());
    // The last four bytes are the bottom right pixel. It is red only if the GUI was laid out for
    // the picture's size.
    EXPECT_THAT(std::span(picture.value().rgba).last(4), testing::ElementsAre(255, 0, 0, 255))
        << "the GUI fills the picture as it does the smaller window";
}

TEST(Frame, TheShutterTakesAPictureWithoutTheClientsOwnGui) {
    local::GameServer server;
    AppRig rig;
    rig.open_window();
    rig.app->go_online(connection::over_tcp({server.address(), server.identity(), "Ada"}).value(), "Ada");
    rig.eval(kPlacesScreen);
    // Green marks the place's own GUI, on the left half only, and red marks the client's. Red in
    // the picture would mean that the client's GUI was not hidden.
    EXPECT_EQ(rig.eval(R"(game.ScreenshotReady:Connect(function(path) _G.saved = path end)
        local function cover(screen, colour, width)
            local frame = Instance.new("Frame", screen)
            frame.Size, frame.BackgroundColor3 = UDim2.fromScale(width, 1), colour
        end
        cover(_G.screen, Color3.new(0, 1, 0), 0.5)
        -- Over the loading screen, for the game is not joined.
        game.CoreGui.ZiduvoGui.DisplayOrder = 2000
        cover(game.CoreGui.ZiduvoGui, Color3.new(1, 0, 0), 1)
        require(game.CoreGui.ZiduvoGui.Modules.Viewfinder).open()
        -- The hint that says how to take the picture, made large.
        cover(game.CoreGui.Toast, Color3.new(1, 0, 0), 1))"),
              "");
    rig.run_frames();
    // The cursor gets a frame of its own, so its position is known before the button goes down.
    rig.send(platform::event::CursorMoved{640, 360});
    rig.run_frames();
    rig.send(platform::event::MouseButton{platform::event::Button::Left, true});
    rig.send(platform::event::MouseButton{platform::event::Button::Left, false});
    rig.run_frames();

    const auto picture = render::images::decode_png(base::read_file(rig.eval("return _G.saved")).value());
    ASSERT_TRUE(picture);
    const auto pixel = [&](std::uint32_t x, std::uint32_t y) {
        // Rows follow one another with 4 bytes a pixel. In a picture 1920 wide, (480, 540) starts
        // at byte (540 * 1920 + 480) * 4 = 4149120.
        return std::span(picture->rgba).subspan((y * picture->width + x) * 4, 4);
    };
    EXPECT_THAT(pixel(480, 540), testing::ElementsAre(0, 255, 0, 255)) << "the place's own GUI";
    // On the right half nothing of the place's GUI lies above the world, so a red cover would show
    // here.
    EXPECT_THAT(pixel(1440, 540), testing::Not(testing::ElementsAre(255, 0, 0, 255)));
    EXPECT_EQ(rig.eval("return game.CoreGui.ZiduvoGui.Enabled"), "true") << "the GUI is back in the window";
}

TEST(Frame, AScreenshotOfATallWindowLaysTheGuiOutForThePicture) {
    local::GameServer server;
    AppRig rig;
    // Taller than wide, unlike the picture, so a GUI laid out for the window would not fit the
    // picture.
    rig.window->size = {390, 844};
    rig.open_window();
    rig.app->go_online(connection::over_tcp({server.address(), server.identity(), "Ada"}).value(), "Ada");
    rig.eval(kPlacesScreen);
    rig.eval(R"(game.ScreenshotReady:Connect(function(path) _G.saved = path end)
        local half = Instance.new("Frame", _G.screen)
        half.Size, half.BackgroundColor3 = UDim2.fromScale(0.5, 1), Color3.new(1, 0, 0))");
    rig.run_frames();
    rig.game().core->runtime->do_verb("Screenshot");
    rig.run_frames(2);

    const auto picture = render::images::decode_png(base::read_file(rig.eval("return _G.saved")).value());
    ASSERT_TRUE(picture);
    // The picture has its own fixed size, whatever the window's.
    ASSERT_EQ(std::pair(picture->width, picture->height), std::pair(1920u, 1080u));
    const auto pixel = [&](std::uint32_t x, std::uint32_t y) {
        return std::span(picture->rgba).subspan((y * picture->width + x) * 4, 4);
    };
    // The edge of the half frame lies at 1920 / 2 = 960. The two pixels stand five to either side
    // of it, in the bottom row, so they check width and height together.
    EXPECT_THAT(pixel(955, 1079), testing::ElementsAre(255, 0, 0, 255)) << "the left half of the picture";
    EXPECT_THAT(pixel(965, 1079), testing::Not(testing::ElementsAre(255, 0, 0, 255)));
    // Half of the window's 390 is 195, so the layout made for the picture did not stay in the
    // window's scene.
    EXPECT_THAT(rig.game().stage.scene.gui,
                testing::Contains(testing::Field(&render::gui::Rect::size, render::gui::Pair{195, 804})))
        << "the window keeps its own GUI";
}

}  // namespace
}  // namespace client
