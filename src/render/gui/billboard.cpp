/*
 * Places billboards that hang on things in the world and appends their rectangles to the list for
 * the screen. Each enabled board is matched to the box or point it hangs on, moved by its offsets
 * and projected to an area in pixels. The boards are then sorted from back to front and laid out
 * like any other GUI root in that area. A board that fails a step, for want of a mount or by lying
 * where the camera cannot project it, is left out.
 */
#include "render/gui/billboard.h"

#include <algorithm>
#include <tuple>

#include "base/result.h"
#include "render/gui/layout.h"
#include "world/place.h"
#include "world/property.h"

namespace render::billboard {
namespace {

using dod::dom::Dom;
using dod::dom::Instance;
using world::math::Vec3;
namespace property = world::property;

/// The box that a billboard hangs on.
struct Mount {
    Vec3 position;
    world::math::Basis rotation;
    Vec3 size;

    /// Half its extent along a direction.
    float reach(Vec3 direction) const { return rotation.to_local(direction).abs().dot(size.abs()) / 2; }
};

const Instance* find(const Dom& dom, std::optional<dod::Id> id) {
    return id && dom.contains(*id) && !dom.get(*id).destroyed ? &dom.get(*id) : nullptr;
}

// Without a frame there is no mount. Without a size the box is a point, and ExtentsOffset then has
// no effect.
std::optional<Mount> own_mount(const Instance* instance) {
    if (!instance) return std::nullopt;
    const auto frame =
        TRY_OR(std::nullopt, property::cframe(instance->get_any({"CFrame"_name, "CoordinateFrame"_name})));
    return Mount{property::to_vec3(frame.position),
                 {frame.rotation},
                 property::vector(instance->get_any({"size"_name, "Size"_name})).value_or(Vec3{})};
}

/// A part's own box, an attachment's point, or the box of a model's main part; none while it is in storage.
std::optional<Mount> mount_of(const Dom& dom, std::optional<dod::Id> id) {
    const Instance* adornee = find(dom, id);
    if (!adornee || world::place::kept_out_of_the_world(dom, *id)) return std::nullopt;
    if (adornee->class_name == "Attachment"_name) {
        const Mount part = TRY_OR(std::nullopt, own_mount(find(dom, adornee->parent)));
        const Mount local = own_mount(adornee).value_or(
            Mount{property::vector(adornee->get("Position"_name)).value_or(Vec3{})});
        // Only the position is kept, so an attachment has no extent even when its part is large.
        return Mount{part.position + part.rotation.to_world(local.position)};
    }
    if (adornee->class_name != "Model"_name) return own_mount(adornee);
    // A main part that is missing or has no frame gives way to the child named Head.
    if (const auto primary = own_mount(find(dom, adornee->ref("PrimaryPart"_name)))) return primary;
    return own_mount(find(dom, dom.find_child(*id, "Head")));
}

/// A billboard with its place on the screen.
struct Shown {
    bool on_top;
    float depth;
    dod::Id id;
    uilayout::Box area;
};

/// Offsets count along the camera's axes, and the scale of Size is in studs.
std::optional<Shown> project(const Dom& dom, dod::Id id, const scene::Camera& camera, gui::Pair screen) {
    const Instance& board = dom.get(id);
    const auto adornee = board.ref("Adornee"_name);
    // The parent stands in only when Adornee is unset. One that is set but has no mount hides the
    // board.
    const Mount mount = TRY_OR(std::nullopt, mount_of(dom, adornee ? adornee : board.parent));
    const Vec3 studs = property::vector(board.get("StudsOffset"_name)).value_or(Vec3{});
    const Vec3 extents = property::vector(board.get("ExtentsOffset"_name)).value_or(Vec3{});

    const auto [right, up, forward] = camera.axes();
    // The third axis points back at the viewer, so a positive third offset brings the board
    // nearer.
    const std::array axes{right, up, -forward};
    Vec3 centre = mount.position;
    for (const std::size_t axis : {0, 1, 2})
        centre += axes[axis] * (studs[axis] + extents[axis] * mount.reach(axes[axis]));
    const auto [point, depth] = TRY_OR(std::nullopt, camera.project(centre, screen));

    // Pixels to a stud at this depth: a screen 1000 high, a half height of 0.5 and a depth of 20
    // give 50.
    const float per_stud = screen[1] / (2 * camera.half_height() * depth);
    const gui::Pair size =
        uilayout::resolve(board.get_or("Size"_name, dod::types::UDim2{}), {per_stud, per_stud}, 1);
    const gui::Pair shift = uilayout::pair(board, "SizeOffset"_name);
    // With no SizeOffset the board is centred on the point. Screen heights count downwards, so a
    // vertical offset of 0.5 lifts it until its bottom edge rests there.
    const gui::Pair corner{point[0] + size[0] * (shift[0] - 0.5f), point[1] - size[1] * (shift[1] + 0.5f)};
    return Shown{board.get_or("AlwaysOnTop"_name, false), depth, id, {corner, size}};
}

std::vector<Shown> shown_boards(const Dom& dom, const scene::Camera& camera, gui::Pair screen) {
    const Instance* players = find(dom, dom.find_class("Players"_name));
    const auto viewer = players ? players->ref("LocalPlayer"_name) : std::nullopt;
    gui::Whereabouts whereabouts(dom);
    std::vector<Shown> boards;
    for (const dod::Id id : dom.of_class("BillboardGui"_name)) {
        const Instance& board = dom.get(id);
        // The viewer is checked first because two empty references compare equal, which would hide
        // every board when there is no local player.
        if (!board.get_or("Enabled"_name, true) || (viewer && board.ref("PlayerToHideFrom"_name) == viewer))
            continue;
        if (whereabouts.of(id) == gui::Whereabouts::Place::Hidden) continue;
        if (const auto shown = project(dom, id, camera, screen)) boards.push_back(*shown);
    }
    // False sorts before true, and negated depth puts 30 before 10. The id settles ties, so boards
    // at equal depth do not swap places between frames.
    std::ranges::sort(boards, {},
                      [](const Shown& shown) { return std::tuple(shown.on_top, -shown.depth, shown.id); });
    return boards;
}

}  // namespace

void draw(const Dom& dom, const scene::Camera& camera, gui::Pair screen, std::vector<gui::Rect>& rects,
          std::uint32_t& order) {
    for (const Shown& board : shown_boards(dom, camera, screen)) {
        // An index, since appending may move the rectangles in memory.
        const std::size_t first = rects.size();
        gui::lay_out_in(dom, board.id, board.area, order, rects);
        const bool takes_input = dom.get(board.id).get_or("Active"_name, false);
        for (gui::Rect& rect : std::span(rects).subspan(first)) {
            // A button on a board takes input only if the board itself is Active.
            rect.active = rect.active && takes_input;
            // The layout has already numbered these from the same start: 7 with three rectangles
            // gives 7, 8 and 9, and leaves 10 for the next board.
            ++order;
        }
    }
}

}  // namespace render::billboard
