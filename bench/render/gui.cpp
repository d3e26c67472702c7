#include "render/gui/layout.h"
#include "support/figure.h"
#include "support/gui_tree.h"

namespace {

using namespace dod::types;

/// A scrolling list, out of order, of rows that each hold an icon and a label.
support::GuiTree list_of(int rows) {
    support::GuiTree tree;
    const dod::Id list = tree.add("ScrollingFrame", tree.screen, {{"Size", tree.shares(1, 1)}});
    tree.add("UIListLayout", list, {{"FillDirection", Enum{1}}, {"SortOrder", Enum{2}}});
    for (int index = 0; index < rows; ++index) {
        const dod::Id row =
            tree.add_at("Frame", list, {0, 0, 300, 20}, {{"LayoutOrder", index * 7919 % rows}});
        tree.add_at("ImageLabel", row, {0, 0, 20, 20},
                    {{"Image", "zavaveza://textures/icon.png"}, {"ZIndex", 2}});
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
        return bench::ratio([&] { benchmark::DoNotOptimize(cache.rects(tree.dom, {1280, 720}).data()); },
                            [&] { lay_out(tree); });
    });

}  // namespace
