/*
 * Measures what a GUI costs to lay out, to look up again when nothing has changed, and to draw.
 * All three figures use the list that `list_of` builds, where a row adds three rectangles: 333
 * rows and the list itself make 1,000. The first two figures are ratios of times with `lay_out` as
 * the yardstick, and the last counts draw calls and does not depend on the clock.
 */
#include "render/gui/layout.h"
#include "render/renderer.h"
#include "support/figure.h"
#include "support/gui_images.h"
#include "support/gui_tree.h"
#include "support/ui_font.h"

namespace {

using namespace dod::types;

// Rows use the image ids 1 to 20 in turn. The draw call figure adds images under the same ids, so
// both have to go by this number.
constexpr int kIcons = 20;

/// A scrolling list, out of order, of rows that each hold an icon and a label.
support::GuiTree list_of(int rows) {
    support::GuiTree tree;
    const dod::Id list = tree.add("ScrollingFrame", tree.screen, {{"Size", tree.shares(1, 1)}});
    tree.add("UIListLayout", list, {{"FillDirection", Enum{1}}, {"SortOrder", Enum{2}}});
    for (int index = 0; index < rows; ++index) {
        // Shuffles without chance. 7919 is prime, so as long as `rows` is no multiple of it, the
        // rows get the orders 0 to `rows` - 1 once each. With 333 rows, indices 0, 1 and 2 get 0,
        // 260 and 187. The product would overflow an `int` beyond some 271,000 rows.
        const dod::Id row =
            tree.add_at("Frame", list, {0, 0, 300, 20}, {{"LayoutOrder", index * 7919 % rows}});
        tree.add_at("ImageLabel", row, {0, 0, 20, 20},
                    {{"Image", std::to_string(1 + index % kIcons)}, {"ZIndex", 2}});
        tree.add_at("TextLabel", row, {24, 0, 270, 20},
                    {{"Text", "A player with a long name"}, {"ZIndex", 3}});
    }
    return tree;
}

void lay_out(const support::GuiTree& tree) {
    benchmark::DoNotOptimize(render::gui::layout(tree.dom, tree.screen, {1280, 720}));
}

const bench::Figure kLayoutScales("render: laying out ten times the GUI", bench::at_most(13), [] {
    const support::GuiTree small = list_of(333), large = list_of(3330);
    return bench::ratio([&] { lay_out(large); }, [&] { lay_out(small); });
});

const bench::Figure kUnchangedIsFree(
    "render: an unchanged GUI against laying it out", bench::at_most(0.05), [] {
        const support::GuiTree tree = list_of(333);
        render::gui::ScreenCache cache;
        // The tree is const and the size stays the same, so only the first call can have a reason
        // to lay out. The size matches that in `lay_out`, which keeps the two sides comparable.
        return bench::ratio([&] { benchmark::DoNotOptimize(cache.rects(tree.dom, {1280, 720}).data()); },
                            [&] { lay_out(tree); });
    });

const bench::Figure kDrawCalls(
    "render: draw calls for 1,000 GUI rectangles with text and images", bench::at_most(3), [] {
        const support::GuiImages images;
        for (int icon = 1; icon <= kIcons; ++icon)
            images.add(icon, 16, 16, [](int, int) { return support::GuiImages::Pixel{9, 9, 9, 255}; });
        render::Renderer renderer = render::Renderer::headless().value();
        render::scene::Scene scene;
        // Holds the renderer and the scene by reference, so the second call sees the GUI, font and
        // atlas set in between. The statistics are read right after the draw they belong to.
        const auto draw_calls = [&] {
            benchmark::DoNotOptimize(renderer.draw(scene, {}, 160, 3400, 0.5f).value());
            return static_cast<double>(renderer.stats().draw_calls);
        };
        // What an empty scene costs by itself, taken off at the end so that only the GUI's calls
        // count.
        const double without_gui = draw_calls();

        const support::GuiTree tree = list_of(333);
        // Tall enough for the whole list, as 333 rows of 20 need 6,660. At the scale of 0.5 used
        // above, 320 by 6,800 becomes the 160 by 3,400 that is drawn.
        scene.gui = render::gui::layout(tree.dom, tree.screen, {320, 6800});
        renderer.font = support::ui_font();
        // Has to follow the layout, since the atlas is filled with the images for `scene.gui`.
        renderer.atlas.emplace().take_from(images.resolver, scene.gui);
        return draw_calls() - without_gui;
    });

}  // namespace
