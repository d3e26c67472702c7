/*
 * Checks how a tree of GUI objects becomes a flat list of rectangles in drawing order, and how
 * that list is searched and cached. Most tests add objects under the fixture's `screen`, lay it
 * out at 1000 by 600 and compare edges or the order of ids. Hit tests search the same list, so
 * what is drawn last is found first. The cache test counts layouts to show which changes cause a
 * new one.
 */
#include "render/gui/layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/gui_tree.h"

namespace render::gui {
namespace {

using namespace dod::types;
using dod::Id;
using testing::ElementsAre;
using testing::IsEmpty;

struct GuiLayout : testing::Test, support::GuiTree {
    std::vector<Rect> rects() const { return layout(dom, screen, {1000, 600}); }

    // A rectangle without an instance would make value() throw, so this suits only what layout()
    // itself returns. An id can appear twice, as a scrolling frame's does.
    std::vector<Id> drawn() const {
        std::vector<Id> ids;
        for (const Rect& rect : rects()) ids.push_back(rect.instance.value());
        return ids;
    }
};

TEST_F(GuiLayout, GeometryIsWhatScriptsRead) {
    add("GuiService", std::nullopt, {{"GuiInsetTop", 36.0}});
    const Id outer = add("Frame", screen,
                         {{"Size", UDim2{{0.5f, 10}, {0.5f, 0}}},
                          {"Position", offsets(20, 30)},
                          {"DivaduPoint", Vector2{0.5f, 0}}});
    add("Frame", outer, {{"Position", shares(1, 1)}});
    add("Frame", add("Folder", outer), {{"Position", offsets(1, 1)}});
    const auto all = rects();
    ASSERT_EQ(all.size(), 3U);
    // The inset leaves 1000 by 564 below y = 36. The size is 500 + 10 by 282, and half the width
    // is taken off the left: 20 - 255 = -235. The top is 36 + 30 = 66.
    EXPECT_EQ(all[0].edges(), (Edges{-235, 66, 275, 348}));
    EXPECT_EQ(all[1].position, (Pair{275, 348}));
    // A Folder breaks the chain of positions: this frame is placed from the screen's area, at (0 +
    // 1, 36 + 1), and not from `outer`.
    EXPECT_EQ(all[2].position, (Pair{1, 37}));
}

TEST_F(GuiLayout, ZIndexOrdersAllObjectsOrOnlySiblings) {
    const Id high = add("Frame", screen, {{"ZIndex", 3.0}});
    const Id child = add("Frame", high);
    const Id filed = add("Frame", add("Folder", screen), {{"ZIndex", 2}});
    const Id low = add("Frame", screen, {{"ZIndex", 2}});
    add("Frame", add("Frame", screen, {{"Visible", false}}));
    // Under the global order a child can be drawn before its parent. `filed` and `low` share
    // ZIndex 2 and keep their order in the tree. The frame inside the invisible one is missing.
    EXPECT_THAT(drawn(), ElementsAre(child, filed, low, high));
    set(screen, {{"ZIndexBehavior", Enum{1}}});
    // Among siblings only, `child` follows its parent `high` whatever its own ZIndex.
    EXPECT_THAT(drawn(), ElementsAre(filed, low, high, child));
}

TEST_F(GuiLayout, ScreensAreTheShownRootsByDisplayOrder) {
    const Id game = add("DataModel", std::nullopt);
    const Id core = add("CoreGui", game), menu = add("ScreenGui", core);
    const Id player = add("PlayerGui", game), top = add("ScreenGui", player, {{"DisplayOrder", 5}});
    const Id hud = add("GuiMain", player), off = add("ScreenGui", player, {{"Enabled", false}});
    add("ScreenGui", add("Folder", add("StarterGui", game)));
    add("ScreenGui", add("StarterPack", game));
    // At equal DisplayOrder the PlayerGui and its screens come before the CoreGui, although the
    // CoreGui was added first. The containers are listed as roots themselves. What lies under
    // StarterGui or StarterPack is not shown.
    EXPECT_THAT(screens(dom), ElementsAre(player, hud, core, menu, top));

    for (const Id root : {hud, off, add("BillboardGui", player)}) add("Frame", root);
    // A root lays out neither the screens nor the billboards nested in it, so the frames under
    // `hud` and the BillboardGui do not appear here.
    EXPECT_THAT(layout(dom, player, {}), IsEmpty());
    EXPECT_THAT(layout(dom, off, {}), IsEmpty());
    EXPECT_EQ(layout(dom, hud, {}).size(), 1U);
}

TEST_F(GuiLayout, TextAndImagePropertiesReachTheRectangle) {
    const Id label = add_at("TextLabel", screen, {0, 0, 10, 10},
                            {{"TextXAlignment", Enum{1}},
                             {"TextYAlignment", Enum{1}},
                             {"Font", Enum{4}},
                             {"TextSize", 30},
                             {"TextColor", VazozIdoda{1001}},
                             {"BorderSizePixel", 1},
                             {"BackgroundTransparency", 0.25}});
    add("UIScale", label, {{"Scale", 2.0f}});
    add("UITextSizeConstraint", label, {{"MaxTextSize", 20}});
    add_at("ImageButton", label, {5, 5, 4, 4},
           {{"Image", "7"},
            {"ImageRectOffset", Vector2{8, 0}},
            {"ImageRectSize", Vector2{-8, 8}},
            {"ScaleType", Enum{1}},
            {"SliceCenter", dod::types::Rect{{2, 2}, {6, 6}}}});
    const auto all = rects();
    const Rect &text = all.at(0), &image = all.at(1);
    EXPECT_EQ(std::tuple(text.text, text.horizontal, text.vertical, text.face),
              std::tuple("Label", Align::End, Align::Centre, text::Face::Bold));
    // The limit of 20 applies before the scale of 2: min(30, 20) * 2 = 40. The border is scaled as
    // well, 1 * 2.
    EXPECT_EQ(std::tuple(text.text_size, text.border, text.background.a), std::tuple(40, 2, 0.75f));
    EXPECT_GT(text.text_colour.r, 0.9f);
    EXPECT_EQ(image.edges(), (Edges{10, 10, 18, 18}));
    // A negative size is kept as a right edge left of the left one, 8 - 8 = 0, which mirrors the
    // image.
    EXPECT_EQ(image.image_rect, (Edges{8, 0, 0, 8}));
    EXPECT_EQ(image.slice_centre, (Edges{2, 2, 6, 6}));
}

TEST_F(GuiLayout, AScrollingFrameMovesAndClipsItsChildrenUnderItsThumb) {
    const Id frame =
        add_at("ScrollingFrame", screen, {100, 100, 100, 200}, {{"CanvasPosition", Vector2{40, 50}}});
    const Id row = add("TextButton", frame, {{"Size", shares(1, 0.5f)}, {"ZIndex", 7}});
    const auto all = rects();
    ASSERT_THAT(drawn(), ElementsAre(frame, row, frame));
    // The canvas moves the row up by 50, but not left by 40, as there is nothing to scroll to
    // sideways.
    EXPECT_EQ(all[1].edges(), (Edges{100, 50, 200, 150}));
    // The thumb is half as tall as the frame, 100 of 200, so the canvas is twice the frame's
    // height. Scrolling by 50 moves the thumb by 50 * 200 / 400 = 25. It is drawn after the row in
    // spite of the row's ZIndex of 7.
    EXPECT_EQ(all[2].edges(), (Edges{188, 125, 200, 225}));
    EXPECT_EQ(hit(all, {150, 130})->instance, row);
    EXPECT_EQ(hit(all, {190, 130})->instance, frame);
    // The row's edges start at y = 50, but it is clipped at the frame's top, 100.
    EXPECT_EQ(hit(all, {150, 99}), nullptr);
}

TEST_F(GuiLayout, HitsFindTheTopmostObjectAndPassOverlays) {
    // The negative size stretches back from (100, 100), so this covers 0 to 100 on both axes.
    const Id sink = add_at("Frame", screen, {100, 100, -100, -100}, {{"Active", true}});
    const Id button = add_at("ImageButton", screen, {0, 0, 50, 50});
    const Id veil = add_at("Frame", screen, {0, 0, 200, 200}, {{"BackgroundTransparency", 1}});
    auto all = rects();
    // An overlay belongs to no instance. It is last in the list and covers every point tested, yet
    // hits must pass through it.
    all.push_back({.size = {999, 999}, .kind = Kind::Image});
    EXPECT_EQ(hit(all, {10, 10})->instance, veil);
    EXPECT_EQ(hit_active(all, {10, 10})->instance, button);
    // The right edge is exclusive: x = 50 is already outside the button, which is 50 wide.
    EXPECT_EQ(hit_active(all, {50, 10})->instance, sink);
    EXPECT_EQ(hit_active(all, {150, 10}), nullptr);
    EXPECT_EQ(hit(all, {NAN, 10}), nullptr);
}

// Walks that recursed once for each level could run out of stack on trees this deep.
TEST_F(GuiLayout, AHundredThousandLevelsAreHarmless) {
    const auto chain = [&](const char* class_name) {
        Id last = screen;
        for (int level = 0; level < 100'000; ++level) last = add(class_name, last);
        return last;
    };
    chain("ScrollingFrame");
    const Id filed = add("Frame", chain("Folder"));
    chain("ScreenGui");
    EXPECT_EQ(screens(dom).size(), 100'001U);
    // Nested frames are cut off at kMaxNesting. The one more is `filed`, as the folders above it
    // do not count as nesting.
    EXPECT_EQ(ScreenCache().rects(dom, {10, 10}).size(), kMaxNesting + 1);
    EXPECT_EQ(drawn().back(), filed);
}

TEST_F(GuiLayout, TheCacheLaysOutOnlyWhatAChangeCanAffect) {
    const Id frame = add("Frame", screen, {{"Size", shares(1, 1)}}), part = add("Part", std::nullopt);
    const Id scale = add("UIScale", frame), service = add("GuiService", std::nullopt);
    ScreenCache cache;
    const auto width = [&](float screen_width) { return cache.rects(dom, {screen_width, 1}).at(0).size[0]; };
    EXPECT_EQ(width(100), 100);
    set(part, {{"Transparency", 1}});
    dom.destroy(add("InputObject", part));
    EXPECT_EQ(width(100), 100);
    // Neither a part's property nor an InputObject that comes and goes may cause a second layout.
    EXPECT_EQ(cache.layouts(), 1U);

    EXPECT_EQ(width(50), 50);
    set(scale, {{"Scale", 2}});
    EXPECT_EQ(width(50), 100);
    set(service, {{"GuiInsetLeft", 10}});
    // The inset comes off before the scale: (50 - 10) * 2 = 80.
    EXPECT_EQ(width(50), 80);
    dom.reparent(frame, part);
    EXPECT_THAT(cache.rects(dom, {50, 1}), IsEmpty());

    const Id folder = add("Folder", add("Folder", screen));
    // This call makes the cache hold an empty result, so the move below has to be noticed although
    // the moved object is only a Part. What matters is the frame underneath it.
    EXPECT_THAT(cache.rects(dom, {50, 1}), IsEmpty());
    dom.reparent(part, folder);
    EXPECT_EQ(width(50), 80);
}

}  // namespace
}  // namespace render::gui
