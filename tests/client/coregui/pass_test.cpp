/*
 * Checks what the pass of a frame hands to the renderer, which is a list of rects in drawing order
 * and an atlas of their images, and what it tells the scripts in return. A test sets up the DOM
 * and the input, calls run and reads the rects. CorePass starts with an almost empty core GUI, so
 * that whole lists can be compared. Pictures, name tags, statistics panels and size signals are
 * also tested through their own functions.
 */
#include "client/coregui/pass.h"

#include <cstdlib>

#include "client/coregui/game.h"
#include "client/coregui/install.h"
#include "client/coregui/name_tags.h"
#include "client/coregui/tree.h"

namespace client::coregui {
namespace {

using dod::Id;
using render::gui::Pair;
using render::gui::Rect;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// What a frame keeps for its passes.
struct Frames {
    // The pass, the atlas and the rects are kept from one call to the next, as they would be
    // between frames.
    PassResult run(const fixture::Game& game) { return pass.run(game.core, input, resolver, atlas, rects); }

    Pass pass;
    // 1600 by 1200 pixels at scale 2 make a GUI of 800 by 600 units. The cursor's position is in
    // those units.
    PassInput input{.window = {1600, 1200, 2}, .cursor = {.position = {100, 200}}};
    render::content::Resolver resolver{std::nullopt, support::bin_folder() / "content"};
    std::optional<render::images::Atlas> atlas;
    std::vector<Rect> rects;
};

/// A core GUI of no scripts.
struct CorePass : testing::Test, Frames {
    // The head stands 20 studs along -Z, straight ahead of the cameras set below. With no parent
    // the character stays outside the place.
    Id add_character(std::string_view name, std::optional<Id> parent) {
        const Id model = dom.insert("Model"_name, name, parent);
        dom.insert("Humanoid"_name, "Humanoid", model);
        script::tree::set_placement(dom, dom.insert("Part"_name, "Head", model), {{0, 0, -20}});
        return model;
    }

    // Removing ControlFrame leaves ZiduvoGui without contents of its own, so a test sees just what
    // it adds and what the pass draws.
    fixture::Install install{{"scripts/StarterScript.lua", "game.CoreGui.ZiduvoGui.ControlFrame:Destroy()"}};
    // Reads the files of install, which therefore has to be declared first; dom in turn refers
    // into game.
    fixture::Game game{install.folder()};
    dod::dom::Dom& dom = game.dom();
};

TEST_F(CorePass, ListsScreensThenPanelsThenTagsThenTheCursor) {
    game.eval("Instance.new('TextLabel', game.CoreGui.ZiduvoGui).Text = 'label'");
    add_character("Bo", service(dom, "Workspace"_name));
    const stats::Panel panels[] = {stats::Panel::CustomStats};
    input.panels = panels;
    // 100 frames a second make 1000 / 100 = 10.00 ms a frame, and two others with the local player
    // make three.
    input.figures = {.frames_per_second = 100, .other_players = 2};

    EXPECT_TRUE(run(game).atlas_grew);
    // The atlas of the first run already holds the images, so the same frame again adds none.
    EXPECT_FALSE(run(game).atlas_grew);
    std::vector<std::string> shown;
    for (const Rect& rect : rects) {
        // Rects with neither text nor image, such as plain backgrounds, are left out of the
        // comparison.
        if (!rect.text.empty() || !rect.image.empty()) shown.push_back(rect.text + rect.image);
    }
    EXPECT_THAT(shown, ElementsAre("label", "CustomStats", "FPS         : 100", "Frame ms    : 10.00",
                                   "Players     : 3", "Bo", "zavaveza://textures/ArrowFarCursor.png"));
    EXPECT_EQ(game.eval("return workspace.Camera.ViewportSize.X"), "800");
}

TEST_F(CorePass, ChoosesTheCursor) {
    struct Case {
        std::uint32_t mouse_behavior, icon_behavior;
        bool icon_enabled;
        Cursor cursor;
        std::string_view image;
        float side;
    };
    // A click target wins over an active GUI. With the mouse locked, the distance decides: 1.5
    // gives the small locked cursor and 1 the far arrow. An icon behavior of 1 draws the cursor
    // though the icon is disabled, and 2 hides it though enabled.
    const Case cases[] = {
        {0, 0, true, {.over_active_gui = true}, "/ArrowCursor", 64},
        {0, 0, true, {.over_click_target = true, .over_active_gui = true}, "/DragCursor", 64},
        {1, 0, true, {.camera_distance = 1.5f}, "/MouseLockedCursor", 32},
        {1, 0, true, {.camera_distance = 1}, "/ArrowFarCursor", 64},
        {0, 1, false, {}, "/ArrowFarCursor", 64},
        {0, 0, false, {}, "", 0},
        {0, 2, true, {}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        // All three properties are written for each case, so nothing is left from the case before.
        set_all(dom, service(dom, "UserInputService"_name),
                {{"MouseBehavior"_name, dod::types::Enum{c.mouse_behavior}},
                 {"OverrideMouseIconBehavior"_name, dod::types::Enum{c.icon_behavior}},
                 {"MouseIconEnabled"_name, c.icon_enabled}});
        // This replaces the position as well, which falls back to zero. A cursor is centred on its
        // position, so one of side 64 starts at -32, -32.
        input.cursor = c.cursor;
        EXPECT_EQ(run(game).cursor_drawn, !c.image.empty());
        // Stops the test when the count is wrong, because rects[0] is read below.
        ASSERT_EQ(rects.size(), c.image.empty() ? 0u : 1u);
        if (rects.empty()) continue;
        EXPECT_THAT(rects[0].image, HasSubstr(std::string(c.image)));
        EXPECT_EQ(rects[0].position, (Pair{-c.side / 2, -c.side / 2}));
        EXPECT_TRUE(atlas->get(rects[0].image));
    }
}

TEST_F(CorePass, TagsOnlyOtherCharactersThatAreInThePlaceAndShowTheirNames) {
    const Id workspace = service(dom, "Workspace"_name);
    const auto humanoid_of = [&](Id model) { return *dom.find_child(model, "Humanoid"); };
    const Id own = add_character("Own", workspace);
    add_character("Outside", std::nullopt);
    // A tag is placed by the head, so a character without one gets none.
    dom.destroy(*dom.find_child(add_character("Headless", workspace), "Head"));
    dom.set(humanoid_of(add_character("Shy", workspace)), "DisplayDistanceType"_name, dod::types::Enum{2});
    // An empty display name falls back on the name of the model, "Plain".
    dom.set(humanoid_of(add_character("Plain", workspace)), "DisplayName"_name, "");
    set_all(dom, humanoid_of(add_character("Model", workspace)),
            {{"DisplayName"_name, "Bo"}, {"Health"_name, 40}});

    const auto tags = name_tags(dom, own);
    ASSERT_EQ(tags.size(), 2u);
    // Plain's health was not set here and is expected at 100. The tags come in the order in which
    // the characters were added.
    EXPECT_EQ(std::pair(tags[0].text, tags[0].health), std::pair(std::string("Plain"), 100.0f));
    EXPECT_EQ(std::pair(tags[1].text, tags[1].health), std::pair(std::string("Bo"), 40.0f));
}

TEST(PictureOf, FitsTheWindowsGuiIntoThePicture) {
    struct Case {
        render::Target window;
        float scale;
    };
    // The scale is the smaller of 1920 / width and 1080 / height, with the window's size in GUI
    // units. The third window is 844 / 2 = 422 by 195 units: 1920 / 422 is about 4.55 and 1080 /
    // 195 about 5.54, so the width decides. Taking the larger would push part of the GUI out of
    // the picture.
    const Case cases[] = {
        {{1280, 720, 1}, 1.5f},
        {{390, 844, 1}, 1080.0f / 844},
        {{844, 390, 2}, 1920.0f / 422},
        {{1920, 1080, 0.5f}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        const render::Target picture = picture_of(c.window, 1920, 1080);
        EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(1920u, 1080u));
        EXPECT_FLOAT_EQ(picture.gui_scale, c.scale);
    }
}

TEST_F(CorePass, APictureOfATallWindowHasItsNameTagsOverTheirHeads) {
    const Id model = add_character("Bo", service(dom, "Workspace"_name));
    script::tree::set_placement(dom, *dom.find_child(model, "Head"), {{10, 0, -20}});
    // The frame fills its screen, so the size of its rect is the size of the GUI in the picture.
    game.eval(
        "local screen = Instance.new('ScreenGui', game.CoreGui) Instance.new('Frame', screen).Size = "
        "UDim2.fromScale(1, 1)");
    input.window = {390, 844, 1};
    input.camera = {.eye = {0, 0, 0}, .target = {0, 0, -1}, .field_of_view = 70};
    // The window's pass fills the same rects first. Unless the picture replaces them, rects[0]
    // would still be 390 units wide.
    run(game);

    lay_out_picture(game.core, input, picture_of(input.window, 1920, 1080), Subject::Window, resolver, atlas,
                    rects);
    // The picture is 1920 / (1080 / 844) by 844 units, and 20 studs ahead half of its height, 422 units,
    // spans 20 tan 35 degrees = 14.00415 studs: 30.1339 units to a stud. The name's middle lies 1.5 studs
    // above the head, and its lower side 2 units above that.
    ASSERT_FALSE(rects.empty());
    EXPECT_NEAR(rects[0].size[0], 1500.444f, 0.01f);
    EXPECT_NEAR(rects[0].size[1], 844, 0.01f);
    const auto name = std::ranges::find(rects, "Bo", &Rect::text);
    ASSERT_NE(name, rects.end());
    // The head is 10 studs to the right of the middle, so the name is centred at 750.222 + 301.339
    // = 1051.561.
    EXPECT_NEAR(name->position[0] + name->size[0] / 2, 750.222f + 10 * 30.1339f, 0.05f);
    EXPECT_NEAR(name->position[1] + name->size[1], 422 - 1.5f * 30.1339f - 2, 0.05f);
    // The cursor belongs to the window, and a picture leaves it out.
    EXPECT_THAT(rects, Not(Contains(Field(&Rect::image, HasSubstr("Cursor")))));
}

TEST_F(CorePass, APictureOfTheGameLeavesOutOnlyTheClientsOwnScreens) {
    add_character("Bo", service(dom, "Workspace"_name));
    game.eval(R"(
        Instance.new("TextLabel", game.CoreGui.ZiduvoGui).Text = "bar"
        Instance.new("TextLabel", Instance.new("ScreenGui", game.CoreGui)).Text = "hint"
        local players = Instance.new("PlayerGui", Instance.new("Player", game.Players))
        Instance.new("TextLabel", Instance.new("ScreenGui", players)).Text = "place")");
    const stats::Panel panels[] = {stats::Panel::CustomStats};
    input.panels = panels;
    input.camera = {.eye = {0, 0, 0}, .target = {0, 0, -1}, .field_of_view = 70};

    // The core GUI lies above the place's, the panels above both, and the name tags above all.
    constexpr std::string_view kNamed[] = {"place", "bar", "hint", "CustomStats", "Bo"};
    // "bar" and "hint" both lie under CoreGui, in different screens, and a picture of the game
    // drops both. The place's own screen, the panel and the name tag stay.
    const struct {
        Subject subject;
        std::vector<std::string> shown;
    } cases[] = {
        {Subject::Window, {"place", "bar", "hint", "CustomStats", "Bo"}},
        {Subject::Game, {"place", "CustomStats", "Bo"}},
    };
    for (const auto& [subject, shown] : cases) {
        SCOPED_TRACE(subject == Subject::Game ? "game" : "window");
        lay_out_picture(game.core, input, picture_of(input.window, 1920, 1080), subject, resolver, atlas,
                        rects);
        std::vector<std::string> texts;
        for (const Rect& rect : rects) {
            // Drops the texts that are not under test, such as the panel's lines of figures.
            if (std::ranges::count(kNamed, rect.text)) texts.push_back(rect.text);
        }
        EXPECT_EQ(texts, shown);
    }
}

TEST_F(CorePass, RelaysOutputBeyondWhatTheLogKeeps) {
    // The pass writes the relayed lines to stdout; capturing keeps 2000 of them out of the test's
    // own output.
    testing::internal::CaptureStdout();
    game.eval("game:GetService('LogService').MessageOut:Connect(function(line) _G.last = line end)");
    // The first chunk prints more than the log keeps. A full log no longer grows, so a relay that
    // went by its length would miss the single line of the second chunk.
    for (const std::string_view source : {"for line = 1, 2000 do print(line) end", "print('more')"}) {
        game.eval(source);
        run(game);
        // The pass hands the line on, and a frame then lets the connected function run before
        // _G.last is read.
        game.run_frames();
        EXPECT_EQ(game.eval("return _G.last"), game.output().back());
    }
    testing::internal::GetCapturedStdout();
}

TEST_F(CorePass, TellsScriptsOfSizesOnlyWhenTheyMove) {
    game.eval(R"(
        _G.frame = Instance.new("Frame", Instance.new("Folder", game.CoreGui.ZiduvoGui))
        _G.frame.Size = UDim2.new(1, 0, 0, 10)
        Instance.new("Frame", _G.frame).Size = UDim2.new(0.5, 0, 0, 10)
        local layout = Instance.new("UIListLayout", _G.frame)
        _G.frame:GetPropertyChangedSignal("AbsoluteSize"):Connect(function() _G.heard ..= "size " end)
        layout:GetPropertyChangedSignal("AbsoluteContentSize"):Connect(function() _G.heard ..= "content" end)
    )");
    KnownSizes known;
    // Clears what was heard and raises ZIndex, which changes the frame but not its size, so an
    // empty answer means that the change was seen as no resize. The width given is that of the
    // GUI.
    const auto heard = [&](float width) {
        game.eval("_G.heard = '' _G.frame.ZIndex += 1");
        note_what_resized(game.runtime(), {width, 600}, known);
        game.run_frames();
        return game.eval("return _G.heard");
    };
    // Nothing is known at first, so both sizes count as new.
    EXPECT_EQ(heard(800), "size content");
    EXPECT_EQ(heard(800), "");
    // A difference of 0.005 units is too small to report.
    EXPECT_EQ(heard(800.005f), "");
    EXPECT_EQ(heard(900), "size content");
    // The width becomes NaN and the height infinite. NaN is not equal even to itself, so a plain
    // comparison would report a change in every frame; it must be reported once and then stay
    // quiet.
    game.eval("_G.frame.Size = UDim2.new(0 / 0, 0, 1 / 0, 0)");
    EXPECT_THAT(heard(900), HasSubstr("size"));
    EXPECT_EQ(heard(900), "");

    const std::size_t entries = known.sizes.size();
    game.eval("_G.frame:Destroy()");
    note_what_resized(game.runtime(), {900, 600}, known);
    // The frame, the frame inside it and the layout each had an entry. Entries of destroyed
    // objects must go, or the table would grow for as long as the client runs.
    EXPECT_EQ(known.sizes.size(), entries - 3);
}

TEST_F(CorePass, ListsTheGuiForDevelopersEvery120Passes) {
    setenv("TARNEL_UI", "", 1);
    // The fixture's own Pass was made before the variable was set, so a new one takes its place.
    // The variable is gone again before the first run, so it has to be read while the Pass is
    // made.
    pass = Pass();
    unsetenv("TARNEL_UI");
    std::vector<int> listed;
    for (int count = 1; count <= 125; ++count) {
        testing::internal::CaptureStdout();
        run(game);
        const std::string text = testing::internal::GetCapturedStdout();
        if (text.empty()) continue;
        listed.push_back(count);
        // The cursor at 100, 200 is 64 units wide and high, so it starts at 100 - 32 = 68 and 200
        // - 32 = 168.
        EXPECT_THAT(text, HasSubstr("\"ZiduvoGui(ScreenGui)\"]\nui: inset [0, 0, 0, 0]\n"
                                    "ui: 1 rects, screen [800, 600], window 1600x1200, scale 2\n"
                                    "  Image at [68, 168] size [64, 64]"));
    }
    // Passes 1 and 121 are 120 apart; the count goes on to 125 to show that the listing is not
    // repeated in the passes right after.
    EXPECT_THAT(listed, ElementsAre(1, 121));
}

TEST(ShippedCorePass, ShowsAMessageInTheFrameThatBringsIt) {
    const fixture::Game game;
    game.run_frames();
    Frames frames;
    frames.input.message = "The place is full.";
    // No frame is run by the test between setting the message and reading the rects, so this one
    // pass has to show it.
    frames.run(game);
    EXPECT_THAT(frames.rects, Contains(Field(&Rect::text, "The place is full.")));
    EXPECT_THAT(game.errors(), IsEmpty());
}

TEST(StatsPanels, StackInTheOrderInWhichTheyWereOpened) {
    using enum stats::Panel;
    stats::Panels panels;
    // PhysicsStats is opened, closed and opened again, so it now comes after Stats: closing a
    // panel gives up its place.
    for (const stats::Panel panel : {PhysicsStats, Stats, PhysicsStats, PhysicsStats}) panels.toggle(panel);
    std::vector<Rect> rects;
    stats::draw(panels.open(), {.parts = 12, .moving_parts = 3}, rects);

    // A panel is one background and one rect for each row, its title included: 1 + 17 for Stats
    // and 1 + 7 for PhysicsStats.
    ASSERT_EQ(rects.size(), 18u + 8u);
    EXPECT_EQ(rects[0].size, (Pair{320, 17 * 14}));
    // The rate is zero here, and the time of a frame is shown as 0.00 instead of the result of a
    // division by zero.
    EXPECT_EQ(rects[3].text, "Frame ms    : 0.00");
    EXPECT_EQ(rects[18].position, (Pair{50, 292}));
    EXPECT_EQ(rects[19].text, "PhysicsStats");
    EXPECT_EQ(rects[24].text, "Parts           : 12");
    EXPECT_EQ(rects[25].text, "Moving parts    : 3");
    // The last of the seven rows lies six rows of 14 units below the panel's top, at 292 + 84 =
    // 376, and its text is set in by 4 units from the panel's left side.
    EXPECT_EQ(rects[25].position, (Pair{54, 292 + 6 * 14}));
}

}  // namespace
}  // namespace client::coregui
