/*
 * Checks where billboards and name tags land on a 600 by 400 screen and when they are left out.
 * The billboard tests build a small tree, draw it through rects() and compare the rectangles with
 * positions worked out from kCamera. They change properties between draws, so later expectations
 * build on earlier ones. The name tag tests need no tree and hand a Tag straight to nametag::draw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "render/gui/billboard.h"
#include "render/gui/nametag.h"
#include "support/gui_tree.h"

namespace render {
namespace {

using namespace dod::types;
using dod::Id;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

/// From the origin along -Z. At a depth of 10 a stud is 20 units.
const scene::Camera kCamera{.field_of_view = 90};
constexpr gui::Pair kScreen{600, 400};

auto is_near(float x, float y) {
    return Pointwise(FloatNear(0.01f), gui::Pair{x, y});
}

struct Billboards : testing::Test, support::GuiTree {
    Id part_at(float depth) {
        return add("Part", std::nullopt, {{"CFrame", CFrame{{0, 0, -depth}}}, {"size", Vector3{2, 4, 2}}});
    }

    /// A billboard that one button fills.
    Id board(Id parent, Properties properties = {}) {
        const Id id = add("BillboardGui", parent, properties);
        add("TextButton", id, {{"Size", shares(1, 1)}});
        return id;
    }

    // `order` is passed by reference and counts on through repeated calls, so a test that checks
    // it sets it first.
    std::vector<gui::Rect> rects() {
        std::vector<gui::Rect> all;
        billboard::draw(dom, kCamera, kScreen, all, order);
        return all;
    }

    std::uint32_t order = 0;
};

TEST_F(Billboards, AreSizedInStudsAndUnitsAndMovedByTheirOffsets) {
    const Id id = board(part_at(10), {{"Size", UDim2{{2, 10}, {0, 30}}}});
    // At 20 units a stud the width is 2 * 20 + 10 = 50 and the height 0 * 20 + 30 = 30. Centred on
    // (300, 200), the board starts at (275, 185).
    EXPECT_THAT(rects().at(0).size, is_near(50, 30));
    EXPECT_THAT(rects().at(0).position, is_near(275, 185));
    set(id, {{"StudsOffset", Vector3{1, 0, 0}},
             {"ExtentsOffset", Vector3{0, 1, 0}},
             {"SizeOffset", Vector2{0, 0.5f}}});
    // One stud moves it 20 to the right. It rises by half the part's height of 4 studs, which is
    // 40, and by half its own height, 15: 185 - 40 - 15 = 130.
    EXPECT_THAT(rects().at(0).position, is_near(295, 130));

    EXPECT_FALSE(rects().at(0).active);
    set(id, {{"Active", true}});
    EXPECT_TRUE(rects().at(0).active);
}

TEST_F(Billboards, HangOnAdorneesAttachmentsAndModels) {
    const Id model = add("Model", std::nullopt, {{"PrimaryPart", Ref{part_at(10)}}});
    board(screen, {{"Adornee", Ref{model}}});
    board(add("Attachment", part_at(10), {{"CFrame", CFrame{{1, 0, 0}}}}));
    // Neither board has a Size, so its position is the projected point itself. The attachment's
    // stud to the right adds 20.
    EXPECT_THAT(rects().at(0).position, is_near(300, 200));
    EXPECT_THAT(rects().at(1).position, is_near(320, 200));
}

TEST_F(Billboards, AreDrawnFromFarToNearAndOnlyWhenSeen) {
    const Id viewer = add("Player", std::nullopt);
    add("Players", std::nullopt, {{"LocalPlayer", Ref{viewer}}});
    board(part_at(-10));
    board(part_at(NAN));
    board(part_at(10), {{"Enabled", false}});
    board(part_at(10), {{"PlayerToHideFrom", Ref{viewer}}});
    // An Adornee that names no instance hides the board; the parent part does not take its place.
    board(part_at(10), {{"Adornee", Ref{99'999}}});
    board(add("StarterGui", std::nullopt), {{"Adornee", Ref{part_at(10)}}});
    ASSERT_THAT(rects(), IsEmpty());

    const Id on_top = board(part_at(50), {{"AlwaysOnTop", true}}), near = board(part_at(5)),
             far = board(part_at(20));
    order = 4;
    std::vector<Id> boards;
    for (const gui::Rect& rect : rects()) boards.push_back(dom.get(rect.instance.value()).parent.value());
    // AlwaysOnTop outranks distance, so the board at depth 50 comes last. The loop above calls
    // rects() once, and its three boards take `order` from 4 to 7.
    EXPECT_THAT(boards, ElementsAre(far, near, on_top));
    EXPECT_EQ(order, 7U);
}

std::vector<gui::Rect> tag_rects(const nametag::Tag& tag) {
    return nametag::draw({&tag, 1}, kCamera, kScreen);
}

TEST_F(Billboards, DoNotFloatWhereAStoredPartWouldBe) {
    const Id part = part_at(10);
    board(part, {{"Size", offsets(10, 10)}});
    EXPECT_EQ(rects().size(), 1U);
    dom.reparent(part, add("ReplicatedStorage", std::nullopt));
    EXPECT_THAT(rects(), IsEmpty());
}

TEST(NameTags, ShowTheNameOverAHealthBarAboveTheHead) {
    const auto rects =
        tag_rects({.text = "Ada", .position = {0, 0, -10}, .health = 25, .transparency = 0.5f});
    ASSERT_EQ(rects.size(), 3U);
    const gui::Rect &name = rects[0], &trough = rects[1], &fill = rects[2];
    EXPECT_EQ(name.text, "Ada");
    EXPECT_EQ(name.text_colour.a, 0.5f);
    EXPECT_NEAR(name.position[0] + name.size[0] / 2, 300, 0.01);
    // The gap between name and bar is centred 30 units above the projected point at 200, or 1.5
    // studs at this depth.
    EXPECT_NEAR((name.edges().bottom + trough.edges().top) / 2, 170, 0.01);
    EXPECT_EQ(fill.size[0], trough.size[0] / 4);
    EXPECT_GT(fill.background.r, fill.background.g);
}

TEST(NameTags, ShowOnlyWithinTheirDistances) {
    // A full tag has three rectangles: losing the name leaves 2, losing the bar leaves 1. At depth
    // 10 the screen reaches 15 studs to each side, so x = 16 is outside it.
    const std::pair<nametag::Tag, std::size_t> cases[] = {
        {{.position = {0, 0, -10}, .name_distance = 9}, 2},
        {{.position = {0, 0, -10}, .health_distance = 9}, 1},
        {{.position = {0, 0, -10}, .max_health = 0}, 1},
        {{.position = {0, 0, -10}, .transparency = 0.995f}, 0},
        {{.position = {0, 0, -101}, .name_distance = 500}, 0},
        {{.position = {0, 0, 10}}, 0},
        {{.position = {16, 0, -10}}, 0},
        {{.position = {NAN, 0, -10}}, 0},
    };
    for (const auto& row : cases)
        EXPECT_EQ(tag_rects(row.first).size(), row.second) << "case " << &row - cases;
}

}  // namespace
}  // namespace render
