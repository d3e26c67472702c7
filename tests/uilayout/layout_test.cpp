/*
 * Checks where a screen's children land, how large a layout's content is, which text size applies
 * and where scroll bar thumbs lie. The fixture is itself a tree: tests add objects or change
 * properties, and `boxes` lays the screen out afresh, so a change shows at the next call. The
 * expected numbers follow from a screen of 400 by 300.
 */
#include "uilayout/layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/gui_tree.h"
#include "uilayout/properties.h"
#include "uilayout/scrolling.h"

namespace uilayout {

// GoogleTest finds this through the namespace of `Box`, so it cannot move into the unnamed one
// below.
void PrintTo(const Box& box, std::ostream* out) {
    *out << testing::PrintToString(box.position) << testing::PrintToString(box.size);
}

namespace {

using namespace dod::types;
using testing::ElementsAre;

constexpr Enum kVertical{1}, kNear{1}, kFar{2}, kByLayoutOrder{2};

struct Layout : testing::Test, support::GuiTree {
    /// The screen's children, when it is 400 by 300.
    std::vector<Box> boxes() const {
        std::vector<Box> all;
        for (const Placed& child :
             place_children(dom, {screen, {{}, {400, 300}}, 1, Modifiers::of(dom, screen)})) {
            all.push_back(child.box);
        }
        return all;
    }
};

// The padding leaves 300 by 200 at (100, 0). The first frame is 0.5 * 300 + 10 = 160 wide and 100
// high, and its position comes to (280, 30). `DivaduPoint` takes off the whole width and half the
// height, which gives (120, -20), and the padding moves that to (220, -20). The hidden frame,
// those with NaN or infinite shares and the part get no box.
TEST_F(Layout, ObjectsLieByPositionAndAnchorInsideThePadding) {
    add("UIPadding", screen, {{"PaddingLeft", UDim{0.25f, 0}}, {"PaddingBottom", UDim{0, 100}}});
    add("Frame", screen,
        {{"Size", UDim2{{0.5f, 10}, {0.5f, 0}}},
         {"Position", UDim2{{1, -20}, {0, 30}}},
         {"DivaduPoint", Vector2{1, 0.5f}}});
    add("Frame", screen, {{"Visible", false}});
    add("Frame", screen, {{"Size", shares(NAN, 1)}});
    add("Frame", screen, {{"Position", shares(INFINITY, 1)}});
    add("Part", screen);
    EXPECT_THAT(boxes(), ElementsAre(Box{{220, -20}, {160, 100}}));
}

TEST_F(Layout, ConstraintsAndScaleShapeTheSize) {
    // Adds another frame of 200 by 150 at each call; `back` is the newest, so the earlier ones do
    // not matter.
    const auto size_with = [&](const char* modifier, Properties properties) {
        add(modifier, add("Frame", screen, {{"Size", shares(0.5f, 0.5f)}}), properties);
        return boxes().back().size;
    };
    EXPECT_EQ(size_with("UIScale", {{"Scale", 2}}), (Pair{400, 300}));
    // Where the limits contradict each other the minimum wins: the width goes to 250 although the
    // maximum is 10.
    EXPECT_EQ(size_with("UISizeConstraint", {{"MinSize", Vector2{250, 0}}, {"MaxSize", Vector2{10, 40}}}),
              (Pair{250, 40}));
    EXPECT_EQ(size_with("UIAspectRatioConstraint", {}), (Pair{150, 150}));
    // A ratio of 0 cannot be applied and leaves the size as it was.
    EXPECT_EQ(size_with("UIAspectRatioConstraint", {{"AspectRatio", 0.0}}), (Pair{200, 150}));
    EXPECT_EQ(size_with("UIAspectRatioConstraint", {{"AspectType", Enum{1}}}), (Pair{200, 200}));
    // The height leads here: 150 * 4 = 600 is wider than the screen, so the frame shrinks to 400
    // by 100. In the case above the width led, and 200 by 200 still fitted the screen.
    EXPECT_EQ(
        size_with("UIAspectRatioConstraint", {{"AspectType", 1}, {"DominantAxis", 1}, {"AspectRatio", 4}}),
        (Pair{400, 100}));

    // Both shares are taken of the screen's height, 0.5 * 300 = 150.
    add("Frame", screen, {{"Size", shares(0.5f, 0.5f)}, {"SizeConstraint", Enum{2}}});
    EXPECT_EQ(boxes().back().size, (Pair{150, 150}));
}

TEST_F(Layout, AListSortsSpacesAndAligns) {
    const dod::Id list = add("UIListLayout", screen, {{"Padding", UDim{0, 10}}});
    add_at("Frame", screen, {7, 7, 100, 20}, {{"Name", "b"}, {"LayoutOrder", -1.0}});
    add_at("Frame", screen, {7, 7, 999, 999}, {{"Visible", false}});
    add_at("Frame", screen, {7, 7, 50, 40}, {{"Name", "a"}});
    // Sorted by name, `a` comes first, though boxes stay in tree order. The row is 50 + 10 + 100 =
    // 160 wide and centred, so it starts at 120 and `b` follows at 180. The offsets of 7 and the
    // hidden frame have no effect.
    EXPECT_THAT(boxes(), ElementsAre(Box{{180, 140}, {100, 20}}, Box{{120, 130}, {50, 40}}));

    set(list, {{"FillDirection", kVertical},
               {"SortOrder", kByLayoutOrder},
               {"HorizontalAlignment", kFar},
               {"VerticalAlignment", kNear}});
    // A `LayoutOrder` of -1 now puts `b` on top, and `a` starts at 20 + 10 = 30.
    EXPECT_THAT(boxes(), ElementsAre(Box{{300, 0}, {100, 20}}, Box{{350, 30}, {50, 40}}));
    EXPECT_EQ(content_size(dom, list, {120, 5}), (Pair{120, 70}));

    dom.unset(list, "VerticalAlignment"_name);
    // Centred in a height of 5, the 70 of content would start at -32.5; measured from 0, it would
    // seem to be 37.5 high.
    EXPECT_EQ(content_size(dom, list, {120, 5}), (Pair{120, 70})) << "overflow must not hide the first child";
}

TEST_F(Layout, AGridWrapsAtTheEdge) {
    const dod::Id grid =
        add("UIGridLayout", screen, {{"HorizontalAlignment", kNear}, {"VerticalAlignment", kNear}});
    for (int count = 0; count < 4; ++count) add("Frame", screen);
    // Cells are 100 wide and 5 apart. Three take 310 and four would take 415, more than 400, so
    // the fourth starts a new row.
    EXPECT_EQ(boxes()[2], (Box{{210, 0}, {100, 100}}));
    EXPECT_EQ(boxes()[3].position, (Pair{0, 105}));
    // At 415 all four just fit in a row. With no room at all a row still holds one cell, which
    // stacks them to 415.
    EXPECT_EQ(content_size(dom, grid, {415, 0}), (Pair{415, 100}));
    EXPECT_EQ(content_size(dom, grid, {0, 0}), (Pair{100, 415}));

    set(grid, {{"FillDirection", kVertical}, {"HorizontalAlignment", kFar}});
    // Two cells fit in a height of 300, so the third opens the second column. The columns take 205
    // and start at 195, which puts it at 195 + 105 = 300.
    EXPECT_EQ(boxes()[2].position, (Pair{300, 0}));

    set(grid, {{"CellSize", offsets(0, 0)}, {"CellPadding", offsets(0, 0)}});
    // Cells without size or padding would make the count per row a division by zero; the objects
    // must still be placed.
    EXPECT_EQ(boxes().size(), 4U);
}

TEST_F(Layout, OnlyALayoutWithAParentHasContent) {
    add_at("Frame", screen, {0, 0, 10, 10});
    // A list without a parent, an object that is not a layout, and a made-up id.
    for (const dod::Id id : {add("UIListLayout", std::nullopt), add("UIPadding", screen), dod::Id{999}}) {
        EXPECT_EQ(content_size(dom, id, {100, 100}), Pair{});
    }
}

TEST_F(Layout, TextSizeFallsBackOnFontSize) {
    const auto size_with = [&](Properties properties) {
        return text_size(dom.get(add("TextLabel", screen, properties)));
    };
    EXPECT_EQ(size_with({}), 14);
    EXPECT_EQ(size_with({{"FontSize", Enum{10}}}), 28);
    EXPECT_EQ(size_with({{"FontSize", 20}}), 12);
    // `TextSize` wins over `FontSize` even at 0, which is raised to 1.
    EXPECT_EQ(size_with({{"FontSize", Enum{10}}, {"TextSize", 0.0}}), 1);
}

TEST_F(Layout, ThumbsShareTheCornerAndKeepALeastLength) {
    const auto scrolling = [&](Properties properties) {
        return Scrolling::of(dom.get(add("ScrollingFrame", screen, properties)), {{10, 20}, {100, 200}});
    };
    const Scrolling plain = scrolling({{"CanvasPosition", Vector2{0, 50}}});
    EXPECT_FALSE(plain.has_bar(0));
    EXPECT_EQ(plain.range(1), 200);
    // The canvas is 400 high in a window of 200, so the thumb is half the track, 100. Scrolled 50
    // of 200, it moves 25 down from 20.
    EXPECT_EQ(plain.thumb(1), (Box{{98, 45}, {12, 100}}));

    const Scrolling both = scrolling({{"CanvasSize", shares(10, 2)}, {"CanvasPosition", Vector2{-5, 9999}}});
    // Two bars of 12 leave a window of 88 by 188, so the range is 400 - 188 = 212, and 9999 is cut
    // to that.
    EXPECT_EQ(both.range(1), 212);
    EXPECT_EQ(both.thumb(1), (Box{{98, 119}, {12, 89}}));
    // In proportion the thumb would be 88 * 88 / 1000, under 8 long. The least lengths, 25 here
    // and 1 below, both equal twice the thickness plus 1.
    EXPECT_EQ(both.thumb(0), (Box{{10, 208}, {25, 12}}));

    EXPECT_EQ(scrolling({{"ScrollBarThickness", -3}, {"CanvasSize", shares(0, 1e6f)}}).thumb(1).size,
              (Pair{0, 1}));
}

}  // namespace
}  // namespace uilayout
