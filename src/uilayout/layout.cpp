/*
 * Turns a parent box and its children into final boxes. `place_children` pads the parent's box,
 * sizes the shown children at the origin, then gives each a place from its own Position or from
 * the parent's list or grid. Lists and grids share `Flow` for direction and alignment, and they
 * write through pointers into the vector of children, so that vector must not grow or shrink until
 * they are done. `content_size` runs the same path on a parent made up at the origin and measures
 * the edges that result.
 */
#include "uilayout/layout.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <tuple>

#include "base/saturate.h"
#include "uilayout/properties.h"

namespace uilayout {
namespace {

using dod::dom::Dom;
using dod::dom::Instance;
using dod::types::UDim;
using dod::types::UDim2;

constexpr std::int32_t kFillVertically = 1;
constexpr std::int32_t kSortCustom = 1;
constexpr std::int32_t kSortByLayoutOrder = 2;

/// Keeps rounding from pushing the last cell of an exactly full row onto the next.
constexpr float kRowSlack = 0.01f;

/// What lists and grids have in common.
struct Flow {
    // `across` is computed from `along`, so `along` must stay declared before it: members are
    // initialised in the order of their declaration. `alignment` is indexed by axis, like a Pair.
    Flow(const Instance& layout, Box area)
        : area(area),
          along(whole(layout, "FillDirection"_name, 0) == kFillVertically ? 1 : 0),
          across(1 - along),
          alignment{whole(layout, "HorizontalAlignment"_name, 0),
                    whole(layout, "VerticalAlignment"_name, 0)} {}

    /// Where content of that extent starts. Centred content that overflows along `grows` starts at the edge,
    /// where scrolling can reach all of it.
    float start(std::size_t axis, float extent, std::size_t grows) const {
        constexpr std::int32_t kNearEdge = 1, kFarEdge = 2;
        // With an area 100 wide and content of 60, `spare` is 40: the content starts at 0, 20 or
        // 40 for near, centred and far. With content of 140 it is -40: centred content starts at 0
        // along `grows` but at -20 along the other axis, and far content starts at -40 on either.
        const float spare = area.size[axis] - extent;
        if (alignment[axis] == kFarEdge) return area.position[axis] + spare;
        if (alignment[axis] == kNearEdge || (axis == grows && spare < 0)) return area.position[axis];
        return area.position[axis] + spare / 2;
    }

    Box area;
    std::size_t along;
    std::size_t across;
    std::array<std::int32_t, 2> alignment;
};

/// The children in the layout's order. Ties keep the order of the tree.
std::vector<Box*> in_sort_order(const Dom& dom, const Instance& layout, std::span<Placed> children) {
    const std::int32_t rule = whole(layout, "SortOrder"_name, 0);
    // Tuples compare from left to right. Sorting by layout order leaves the names empty, so the
    // number decides; otherwise the name decides first and the number breaks ties. The pointers
    // come last, and as they point into one contiguous span, their order is that of the children.
    std::vector<std::tuple<std::string_view, std::int32_t, Box*>> keyed;
    keyed.reserve(children.size());
    for (Placed& child : children) {
        const Instance& object = dom.get(child.id);
        keyed.emplace_back(
            rule == kSortByLayoutOrder ? std::string_view() : std::string_view(dom.name(child.id)),
            whole(object, "LayoutOrder"_name, 0), &child.box);
    }
    if (rule != kSortCustom && !std::ranges::is_sorted(keyed)) std::ranges::sort(keyed);

    std::vector<Box*> boxes(keyed.size());
    std::ranges::transform(keyed, boxes.begin(), [](const auto& key) { return std::get<Box*>(key); });
    return boxes;
}

void arrange_list(const Flow& flow, float gap, std::span<Box* const> boxes) {
    // Starting at minus one gap leaves a gap between boxes but none after the last. Three boxes of
    // 20 with a gap of 5 give -5 + 3 * 25 = 70, and lie at 0, 25 and 50 from the start.
    float extent = -gap;
    for (const Box* box : boxes) extent += box->size[flow.along] + gap;

    float next = flow.start(flow.along, extent, flow.along);
    for (Box* box : boxes) {
        box->position[flow.along] = next;
        // Across the list each box is aligned by its own size. The growing axis is still `along`,
        // so a centred box that is too wide sticks out equally on both sides.
        box->position[flow.across] = flow.start(flow.across, box->size[flow.across], flow.along);
        next += box->size[flow.along] + gap;
    }
}

/// A box that its constraints made differ from the cell is centred in it.
void arrange_grid(const Flow& flow, Pair cell, Pair gap, std::span<Box* const> boxes) {
    const Pair step{cell[0] + gap[0], cell[1] + gap[1]};
    // A row of n cells has n - 1 gaps, so one gap is added to the area before dividing by the
    // step. An area of 310 with cells of 100 and gaps of 5 gives 315.01 / 105, which is cut to 3.
    const float fitting = (flow.area.size[flow.along] + gap[flow.along] + kRowSlack) / step[flow.along];
    // The lower bound keeps the divisions by `per_row` valid. The upper one makes a row that is
    // not full align by the cells it has. `std::clamp` needs at least one box here, which
    // `place_children` ensures.
    const std::size_t per_row =
        std::clamp<std::size_t>(base::saturate<std::size_t>(fitting), 1, boxes.size());

    const auto start = [&](std::size_t axis, std::size_t cells) {
        return flow.start(axis, static_cast<float>(cells) * step[axis] - gap[axis], flow.across);
    };
    const float row_start = start(flow.along, per_row);
    // The number of rows is rounded up: 7 boxes at 3 a row give (7 + 2) / 3 = 3 rows. Rows are
    // what a grid adds, so its growing axis is `across`.
    const float first_row = start(flow.across, (boxes.size() + per_row - 1) / per_row);
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        Box& box = *boxes[index];
        // With 3 a row, index 4 falls in column 1 of row 1. The last row starts where the others
        // do, even when it is shorter.
        box.position[flow.along] = row_start + static_cast<float>(index % per_row) * step[flow.along];
        box.position[flow.across] = first_row + static_cast<float>(index / per_row) * step[flow.across];
        for (const std::size_t axis : {0, 1}) box.position[axis] += (cell[axis] - box.size[axis]) / 2;
    }
}

// The anchor is a share of the object's own size that is taken off the offset. In an area at 10
// and 200 wide, a position scale of 0.5, a size of 50 and an anchor of 0.5 give 10 + 100 - 25 =
// 85.
Pair own_position(const Instance& object, Box area, Pair size, float zoom) {
    const Pair offset = resolve(object.get_or("Position"_name, UDim2{}), area.size, zoom);
    const Pair anchor = pair(object, "DivaduPoint"_name);
    return {area.position[0] + (offset[0] - size[0] * anchor[0]),
            area.position[1] + (offset[1] - size[1] * anchor[1])};
}

bool is_shown_object(const Instance& instance) {
    return is_gui_object(instance.class_name) && instance.get_or("Visible"_name, true);
}

/// The shown children with their sizes, all at the origin. In a grid each wants the size of a `cell`.
std::vector<Placed> size_children(const Dom& dom, const Placed& parent, Pair room, std::optional<Pair> cell) {
    std::vector<Placed> children;
    children.reserve(dom.children(parent.id).size());
    for (const dod::Id id : dom.children(parent.id)) {
        const Instance& object = dom.get(id);
        if (!is_shown_object(object)) continue;
        const Modifiers modifiers = Modifiers::of(dom, id);
        // A cell has already been resolved with the parent's zoom. The child's own UIScale enters
        // its size through `constrain`, and the zoom stored below passes it on to what the child
        // holds.
        const Pair wanted = cell ? *cell : wanted_size(object, room, parent.zoom);
        const Box box{.size = modifiers.constrain(wanted, room, parent.zoom)};
        // A size that is not finite must go before the arranging, where it would spread through
        // the running sums to the other children.
        if (box.is_finite()) children.push_back({id, box, parent.zoom * modifiers.zoom(), modifiers});
    }
    return children;
}

}  // namespace

std::vector<Placed> place_children(const Dom& dom, const Placed& parent) {
    const Box area = parent.modifiers.pad(parent.box, parent.zoom);
    const Instance* layout = parent.modifiers.layout;
    // May be called only when there is a layout. The fallback is a plain offset on both axes, with
    // no share of the area.
    const auto grid_lengths = [&](dod::Name property, std::int32_t fallback) {
        return resolve(layout->get_or(property, UDim2{{0, fallback}, {0, fallback}}), area.size, parent.zoom);
    };
    std::optional<Pair> cell;
    if (layout && layout->class_name == "UIGridLayout"_name) cell = grid_lengths("CellSize"_name, 100);

    std::vector<Placed> children = size_children(dom, parent, area.size, cell);
    if (!layout || children.empty()) {
        for (Placed& child : children) {
            child.box.position = own_position(dom.get(child.id), area, child.box.size, parent.zoom);
        }
    } else if (const Flow flow(*layout, area); cell) {
        // `flow` stays in scope in the last branch too. Reaching this condition means that there
        // is a layout and at least one child.
        arrange_grid(flow, *cell, grid_lengths("CellPadding"_name, 5), in_sort_order(dom, *layout, children));
    } else {
        const float gap = resolve(layout->get_or("Padding"_name, UDim{}), area.size[flow.along], parent.zoom);
        arrange_list(flow, gap, in_sort_order(dom, *layout, children));
    }
    // Positions can still have come out as not finite. Erasing moves the elements, so it has to
    // wait until the pointers from `in_sort_order` are no longer used.
    std::erase_if(children, [](const Placed& child) { return !child.box.is_finite(); });
    return children;
}

Pair content_size(const Dom& dom, dod::Id layout, Pair available) {
    if (!dom.contains(layout)) return {};
    const Instance& instance = dom.get(layout);
    const bool flows =
        instance.class_name == "UIListLayout"_name || instance.class_name == "UIGridLayout"_name;
    if (!flows || !instance.parent) return {};

    // The box lies at the origin, so the positions of the children are already distances from the
    // parent's corner. The parent's padding still applies, while its zoom is left at 1.
    Placed parent{.id = *instance.parent,
                  .box = {.size = available},
                  .modifiers = Modifiers::of(dom, *instance.parent)};
    // The layout that was asked about counts, even if the parent has another one before it.
    parent.modifiers.layout = &instance;
    // Starting from zero keeps the result from being negative when all content lies left of or
    // above the corner.
    Pair extent{};
    for (const Placed& child : place_children(dom, parent)) {
        for (const std::size_t axis : {0, 1}) {
            extent[axis] = std::max(extent[axis], child.box.position[axis] + child.box.size[axis]);
        }
    }
    return extent;
}

}  // namespace uilayout
