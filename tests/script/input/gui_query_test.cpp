/*
 * Checks how sizes and positions of GUI objects are worked out from their properties, and how text
 * is measured. Each layout test builds a small tree and compares it with boxes computed by hand
 * for one screen size. Text is estimated from character counts until a font function is installed.
 * That function is shared state, so the test that sets it also removes it.
 */
#include "script/input/gui_query.h"

#include <cmath>

#include <gtest/gtest.h>

#include "support/gui_tree.h"

namespace script::gui_query {
namespace {

using dod::Id;
using dod::types::UDim2;
using support::GuiTree;

constexpr Vector2 kScreen{1000, 600};

TEST(GuiQuery, PlacesObjectsWithinTheInsetScreen) {
    GuiTree gui;
    const Id service = gui.add("GuiService", std::nullopt, {{"GuiInsetTop", 36}});
    // The width is 0.5 * 1000 + 10 = 510 and the height 0.5 * 564 = 282, as the inset takes 36
    // from the top. DivaduPoint moves the frame left by half its width, 20 - 255 = -235, and y is
    // 36 + 30 = 66.
    const Id frame = gui.add("Frame", gui.screen,
                             {{"Size", UDim2{{0.5f, 10}, {0.5f, 0}}},
                              {"Position", GuiTree::offsets(20, 30)},
                              {"DivaduPoint", Vector2{0.5f, 0}}});
    // Placed by shares of the frame: x is -235 + 510 = 275 and y is 66 + 141 = 207.
    const Id inner = gui.add("TextLabel", frame, {{"Position", GuiTree::shares(1, 0.5f)}});
    EXPECT_EQ(absolute(gui.dom, frame, kScreen), (Box{{-235, 66}, {510, 282}}));
    EXPECT_EQ(absolute(gui.dom, inner, kScreen), (Box{{275, 207}, {0, 0}}));
    EXPECT_EQ(absolute(gui.dom, gui.screen, kScreen), (Box{{0, 36}, {1000, 564}}));
    EXPECT_EQ(absolute(gui.dom, service, kScreen), Box{});
    EXPECT_EQ(absolute(gui.dom, 99, kScreen), Box{});
    EXPECT_EQ(inset_screen(kScreen, {.right = NAN, .bottom = 700}), Box{});
}

TEST(GuiQuery, ListsEachBaseOnceWithItsAbsoluteSize) {
    GuiTree gui;
    const auto half = [&](Id parent) {
        return gui.add("Frame", parent, {{"Size", GuiTree::shares(0.5f, 0.5f)}});
    };
    // The frame in the folder is half the screen, not half of `outer`: a Folder has no size to
    // pass on. The folder itself is not listed.
    const Id outer = half(gui.screen), first = half(outer), in_folder = half(gui.add("Folder", outer)),
             second = half(outer);
    const Id billboard = gui.add("BillboardGui", first), on_billboard = half(billboard);
    // A destroyed frame must not show up in the list.
    gui.dom.destroy(half(outer));
    const std::vector<Sized> expected = {
        {gui.screen, kScreen}, {outer, {500, 300}},     {first, {250, 150}},        {billboard, kScreen},
        {second, {250, 150}},  {in_folder, {500, 300}}, {on_billboard, {500, 300}},
    };
    EXPECT_EQ(absolute_sizes(gui.dom, kScreen), expected);
}

TEST(GuiQuery, OnlyTheInnermostObjectsOfADeepChainCount) {
    GuiTree gui;
    Id deepest = gui.screen;
    for (int depth = 0; depth < 100'000; ++depth)
        deepest = gui.add("Frame", deepest, {{"Size", UDim2{{1, -1}, {1, 0}}}});
    const std::vector<Sized> sizes = absolute_sizes(gui.dom, kScreen);
    ASSERT_EQ(sizes.size(), 100'001u);
    // Each frame is one pixel narrower than its parent. Index 64 has 1000 - 64 = 936, but from 65
    // on the width stays 935, since at most 65 frames are followed upwards.
    for (const std::size_t depth : {64u, 65u, 66u, 100'000u}) {
        EXPECT_EQ(sizes[depth].size.x, depth == 64 ? 936 : 935) << depth;
    }
}

TEST(GuiQuery, EstimatesTextWithoutAFont) {
    const auto bounds = [](GuiTree::Properties properties) {
        GuiTree gui;
        return text_bounds(gui.dom, gui.add("TextLabel", gui.screen, properties));
    };
    EXPECT_EQ(bounds({{"Text", ""}}), Vector2{});
    // The longest line has two characters, with é counted once: 2 * 20 / 2 = 20 wide, and two
    // lines of 20 are 40 high.
    EXPECT_EQ(bounds({{"Text", "éb\nc"}, {"TextSize", 20}}), (Vector2{20, 40}));
    EXPECT_EQ(bounds({{"Text", "a"}, {"TextSize", NAN}}).y, 1);
    EXPECT_EQ(bounds({{"Text", "a"}, {"FontSize", -1}}).y, 12);
    EXPECT_EQ(bounds({{"Text", "a"}, {"FontSize", 7.0f}}).y, 14);
    EXPECT_EQ(text_size("never wraps", 10, 1), (Vector2{55, 10}));
}

TEST(GuiQuery, WrapsBetweenWordsWithAFont) {
    use_font([](std::string_view text, float size) { return Vector2{size * text.size(), size}; });
    // At ten units per byte, width 0 means no limit. At 79 the first line is "aa bb " with its
    // space, 60 wide. A word wider than the limit stays whole, a trailing space opens no new line,
    // and a trailing newline does.
    const std::tuple<std::string_view, float, Vector2> cases[] = {
        {"aa bb cc", 0, {80, 10}}, {"aa bb cc", 80, {80, 10}}, {"aa bb cc", 79, {60, 20}},
        {"aaaa b", 5, {50, 20}},   {"aaaa ", 5, {50, 10}},     {"a\n", 50, {10, 20}},
        {"", 50, {0, 10}},
    };
    for (const auto& [text, width, size] : cases)
        EXPECT_EQ(text_size(text, 10, width), size) << text << " in " << width;
    use_font(nullptr);
}

}  // namespace
}  // namespace script::gui_query
