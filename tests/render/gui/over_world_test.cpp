/*
 * Draws one picture that holds a screen, a billboard and a name tag in front of a solid, then
 * checks single pixels. The layout is 100 by 100 units and the picture 200 by 200 pixels at a
 * scale of 2, so a unit covers two pixels. The rectangles of the three sources are gathered in
 * scene.gui, and the atlas has to be filled from that list before the draw.
 */
#include <gtest/gtest.h>

#include "render/gui/billboard.h"
#include "render/gui/layout.h"
#include "render/gui/nametag.h"
#include "render/renderer.h"
#include "support/gui_images.h"
#include "support/gui_tree.h"
#include "support/ui_font.h"

namespace render {
namespace {

using namespace dod::types;
using Pixel = support::GuiImages::Pixel;

TEST(GuiOverWorld, ScreensBillboardsAndTagsShowUprightAtTheGuiScale) {
    const support::GuiImages images;
    support::GuiTree tree;
    const std::string green = images.add(1, 1, 1, [](int, int) { return Pixel{0, 255, 0, 255}; });
    tree.add_at("ImageLabel", tree.screen, {0, 0, 10, 10}, {{"Image", green}});
    tree.add_at("TextLabel", tree.screen, {0, 40, 20, 60},
                {{"Text", "I"}, {"TextSize", 60}, {"TextColor3", Color3{0, 0, 1}}});
    const dod::Id part = tree.add("Part", std::nullopt, {{"CFrame", CFrame{{0, 0, -10}}}});
    const dod::Id board = tree.add("BillboardGui", part, {{"Size", tree.offsets(8, 8)}});
    tree.add("Frame", board, {{"Size", tree.shares(1, 1)}, {"BackgroundColor3", Color3{1, 0, 0}}});

    const scene::Camera camera{.field_of_view = 90};
    scene::Scene scene;
    // The wall fills the view, and its near face at depth 9.5 is closer than the billboard at 10.
    // The billboard must show all the same.
    scene.solids.push_back({.position = {0, 0, -10}, .size = {30, 30, 1}});
    scene.gui = gui::layout(tree.dom, tree.screen, {100, 100});
    std::uint32_t order = 0;
    billboard::draw(tree.dom, camera, {100, 100}, scene.gui, order);
    const nametag::Tag tag{.position = {0, -6.5f, -10}};
    for (const gui::Rect& rect : nametag::draw({&tag, 1}, camera, {100, 100})) scene.gui.push_back(rect);

    Renderer renderer = Renderer::headless().value();
    renderer.font = support::ui_font();
    renderer.atlas.emplace().take_from(images.resolver, scene.gui);
    const images::Picture picture = renderer.draw(scene, camera, 200, 200, 2).value();
    const auto at = [&](std::size_t x, std::size_t y) {
        const std::uint8_t* pixel = &picture.rgba[(y * 200 + x) * 4];
        return Pixel{pixel[0], pixel[1], pixel[2], pixel[3]};
    };
    // The image is 10 units wide and so ends after pixel 19.
    EXPECT_EQ(at(19, 19), (Pixel{0, 255, 0, 255}));
    EXPECT_NE(at(20, 19), at(19, 19));
    // The label's middle is at (10, 70) units, where the stem of the "I" stands.
    EXPECT_EQ(at(20, 140), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(at(100, 100), (Pixel{255, 0, 0, 255}));
    // At 5 units a stud the tag's point is at 50 + 32.5 = 82.5. The tag sits 1.5 studs higher, at
    // 75 units or pixel 150, with the bar just below.
    EXPECT_EQ(at(100, 158), (Pixel{51, 204, 51, 255}));
}

}  // namespace
}  // namespace render
