/*
 * Builds a small place in memory, writes it to a file, has `screenshot` draw it and then examines
 * the exit code, the two output streams and single pixels of the picture. The fixture's helpers
 * add parts, scripts and a button to `place`, and `draw` saves the tree as it stands at that
 * moment, so a test can alter the place between two pictures. Most runs use an install whose core
 * scripts do nothing, which keeps their output predictable; the last one uses the shipped content.
 */
#include "client/dev/screenshot.h"

#include <fmt/format.h>

#include "client/coregui/install.h"
#include "client/dev/shot.h"
#include "dod/place_file.h"
#include "support/app_rig.h"
#include "support/gui_tree.h"

namespace client {
namespace {

using dod::types::CFrame;
using dod::types::Color3;
using dod::types::Vector3;
using fixture::Shot;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

/// Writes what it hears on its button.
constexpr std::string_view kListener = R"(
    local button = script.Parent
    local function note(what) button.Text ..= " " .. what end
    game.Players.LocalPlayer.Chatted:Connect(note)
    game:GetService("UserInputService").InputEnded:Connect(function(input) note(input.KeyCode.Name) end)
    button.MouseButton1Click:Connect(function() note("click") end)
)";

struct Screenshot : testing::Test {
    // Puts the screen under StarterGui, from where a run copies it to the player. The members
    // declared further down are already built when this body runs.
    Screenshot() { place.dom.reparent(place.screen, place.add("StarterGui", std::nullopt)); }

    // Writes the file anew on each call, so every run sees the latest state of `place`.
    Shot draw(const base::Path& folder, std::vector<std::string> arguments = {}) const {
        base::write_file(file, dod::to_xml_bytes(place.dom)).value();
        return draw_file(folder, file, std::move(arguments));
    }

    Shot draw_file(const base::Path& folder, const std::optional<base::Path>& place_file,
                   std::vector<std::string> arguments = {}) const {
        return fixture::shoot(folder, std::move(arguments), picture,
                              [&](const Launch& launch) { return screenshot(launch, place_file, picture); });
    }

    dod::Id add_part(std::string_view class_name, Vector3 position, Vector3 size, Color3 colour) {
        return place.add(class_name, workspace,
                         {{"CFrame", CFrame{position}}, {"size", size}, {"Color", colour}});
    }

    void add_script(dod::Id parent, std::string_view name, std::string_view source) {
        place.add("LocalScript", parent, {{"Name", std::string(name)}, {"Source", std::string(source)}});
    }

    void add_button() {
        add_script(place.add_at("TextButton", place.screen, {100, 200, 300, 50},
                                {{"Text", "heard"}, {"BackgroundColor3", Color3{0, 0, 1}}}),
                   "Listener", kListener);
    }

    support::OwnHome home;
    const base::Path file = home / "level.dodlx";
    // Not const, so that a test can point it at a folder that does not exist.
    base::Path picture = home / "shot.png";
    /// Core scripts that do nothing, and no other content.
    const fixture::Install bare{{"scripts/StarterScript.lua", ""}};
    support::GuiTree place;
    // Needs `place` to be built first, so it has to stay below it.
    const dod::Id workspace = place.add("Workspace", std::nullopt);
};

TEST_F(Screenshot, DrawsTheDemoSceneWithNeitherPlaceNorContent) {
    const Shot shot = draw_file(home / "a/b/c", std::nullopt);
    EXPECT_EQ(shot.code, 0);
    EXPECT_EQ(shot.out, fmt::format("studs: no atlas found, parts will be plain\n"
                                    "wrote {}, {} bytes, 25 parts, 0 gui\n",
                                    picture.string(), std::filesystem::file_size(picture)));
    ASSERT_EQ(shot.picture.width, 1280u);
    ASSERT_EQ(shot.picture.height, 720u);
    // Lighting changes the exact shade, so the test only asks that green lead red and blue by more
    // than 30.
    const auto slab = shot.pixel(640, 420);
    EXPECT_GT(slab[1], std::max(slab[0], slab[2]) + 30);
}

TEST_F(Screenshot, FailsOnlyWithoutItsPlaceOrItsFile) {
    // Nothing has been saved yet, so the place file does not exist at this point.
    const Shot unread = draw_file(bare.folder(), file);
    EXPECT_EQ(unread.code, 1);
    EXPECT_THAT(unread.errors, testing::StartsWith("could not load " + file.string() + ": "));

    // A starter that fails does not fail the run, but the place is not used: there is no "place:"
    // line, and the 25 parts are the demo scene's count, as this place has none.
    bare.write("scripts/StarterScript.lua", "error('no core')");
    add_button();
    const Shot scriptless = draw(bare.folder());
    EXPECT_EQ(scriptless.code, 0);
    EXPECT_THAT(scriptless.errors, AllOf(HasSubstr("\ncorescripts: "), HasSubstr("no core")));
    EXPECT_THAT(scriptless.out, AllOf(Not(HasSubstr("place: ")), EndsWith(" 25 parts, 0 gui\n")));

    // The folder is missing, so the picture cannot be written, and this does fail the run.
    picture = home / "missing/shot.png";
    const Shot unwritten = draw(bare.folder());
    EXPECT_EQ(unwritten.code, 1);
    EXPECT_THAT(unwritten.out, Not(HasSubstr("wrote")));
}

TEST_F(Screenshot, SaysPressesAndClicksInThatOrder) {
    add_button();
    const Shot shot =
        draw(bare.folder(), {"--click", "110", "210", "--press", "E", "--say", "hi\nall", "--ui-list"});
    EXPECT_THAT(shot.out, HasSubstr("place: 1 guis copied, 1 local scripts ran, 0 would not\n"
                                    "--say reached a player: true\n"
                                    "--click hit TextButton (TextButton)\n"));
    EXPECT_THAT(shot.out,
                HasSubstr("screen ScreenGui                      ScreenGui  enabled=true under PlayerGui\n"));
    EXPECT_THAT(
        shot.out,
        HasSubstr("\n  TextButton                 TextButton     at    100,   200 size    300x50     z1 "
                  "clip     0,    0, 1280,  720 under game.Players.Tester.PlayerGui.ScreenGui "
                  "\"heard hi all E click\"\n"));
    EXPECT_THAT(shot.pixel(110, 210), testing::ElementsAre(0, 0, 255, 255));

    EXPECT_THAT(draw(bare.folder(), {"--click", "5.5", "700"}).out,
                HasSubstr("--click hit nothing at 5.5,700\n"));
    // "middle" is not a number and `--say` has no value. Both are passed over, so no line of the
    // output begins with "--".
    EXPECT_THAT(draw(bare.folder(), {"--click", "110", "middle", "--say"}).out, Not(HasSubstr("\n--")));
}

TEST_F(Screenshot, ListsTheScriptsThatFailAndGoesOn) {
    add_script(workspace, "Broken", "(");
    // These compile and count as run, and fail only while running. Of the six faults the first
    // five are printed. Broken never starts, so it is the one counted as "would not".
    for (int i = 1; i <= 6; ++i) add_script(workspace, "Faulty", fmt::format("error('fault {}')", i));
    const Shot shot = draw(bare.folder());
    EXPECT_EQ(shot.code, 0);
    EXPECT_THAT(shot.out, HasSubstr(" 6 local scripts ran, 1 would not\n"));
    EXPECT_THAT(shot.errors, HasSubstr("\n  local script Broken: "));
    EXPECT_THAT(shot.errors, AllOf(testing::ContainsRegex("\ncorescript: [^\n]*fault 5"),
                                   Not(testing::ContainsRegex("\ncorescript: [^\n]*fault 6"))));
}

TEST_F(Screenshot, LooksAtTheSpawnAsTheScriptsLeftItAndKeepsItsSwitches) {
    add_part("Part", {0, 0, 0}, {4, 4, 4}, {0, 1, 0});
    // The block turns red only after nine seconds, so a red pixel proves that the scripts had that
    // long before the picture was taken. At 300 studs from the green part, it also shows which of
    // the two the camera looks at.
    add_script(add_part("SpawnLocation", {300, 0, 0}, {6, 6, 6}, {0, 1, 0}), "Painter",
               "wait(9) script.Parent.Color = Color3.new(1, 0, 0)");
    place.add("ColorCorrectionEffect", place.add("Lighting", std::nullopt), {{"Saturation", -1.0f}});
    // Red minus green at the centre of the picture: near 0 for grey, above 0 for the painted
    // block.
    const auto redness = [&](std::vector<std::string> arguments) {
        const auto centre = draw(bare.folder(), std::move(arguments)).pixel(640, 360);
        return centre[0] - centre[1];
    };
    // A saturation of -1 takes out all colour, so the red block looks grey until the effects are
    // switched off. With `--whole` the value falls below 0, as the red block no longer fills the
    // centre.
    EXPECT_NEAR(redness({}), 0, 2);
    EXPECT_GT(redness({"--no-effects"}), 80);
    EXPECT_LT(redness({"--no-effects", "--whole"}), 0);
}

TEST_F(Screenshot, TheShippedContentPlaysWithoutAnError) {
    // One stud thick and centred at 0.5, so its top is at height 1.
    add_part("SpawnLocation", {0, 0.5f, 0}, {12, 1, 12}, {1, 1, 1});
    place.add("Fire", add_part("Part", {-4, 2, 4}, {1, 2, 1}, {0, 0, 0}));
    const Shot shot = draw(support::bin_folder(), {"--ui-list", "--say", "hello", "--press", "Escape"});
    EXPECT_EQ(shot.code, 0);
    // The pattern has to match the whole stream, so the line about the flags is the only one
    // allowed.
    EXPECT_THAT(shot.errors, testing::MatchesRegex("flags: keeping the shipped ones, [^\n]*\n"));
    EXPECT_THAT(shot.out, AllOf(HasSubstr("\ncharacter: [\"Tester(Model)\", \"HumanoidRootPart(Part)\", "),
                                HasSubstr("hello\"\n"), HasSubstr(" \"Resume\"\n"),
                                HasSubstr("\nanimation: playing [\"Idle\"], rig posed 6\n")));
}

}  // namespace
}  // namespace client
