/*
 * Picks the cursor's picture and appends it to the overlay as a square centred on the pointer. The
 * scripts' settings decide whether it shows at all, and the hover state and camera distance decide
 * which picture.
 */
#include "client/coregui/cursor.h"

#include "client/coregui/overlay.h"
#include "script/input/guiservice.h"

namespace client::coregui {
namespace {

constexpr std::uint32_t kForceShow = 1;
constexpr std::uint32_t kForceHide = 2;

/// Its middle is the point that it points at.
struct Picture {
    std::string_view image;
    float side;
};

Picture picture_of(const script::runtime::Runtime& runtime, const Cursor& cursor) {
    // The lock is tested first, so it outranks whatever the pointer hovers over. At a distance of
    // 1 or less the other pictures apply.
    if (script::guiservice::mouse_is_locked(runtime.dom()) && cursor.camera_distance > 1) {
        return {"zavaveza://textures/MouseLockedCursor.png", 32};
    }
    if (cursor.over_click_target) return {"zavaveza://textures/DragCursor.png", 64};
    if (cursor.over_active_gui) return {"zavaveza://textures/ArrowCursor.png", 64};
    return {"zavaveza://textures/ArrowFarCursor.png", 64};
}

}  // namespace

bool draw_cursor(const script::runtime::Runtime& runtime, const Cursor& cursor,
                 std::vector<render::gui::Rect>& rects) {
    const auto [enabled, behavior] = runtime.mouse_icon();
    // A forced behavior overrides the enabled flag either way; with any other value the flag
    // decides.
    if (behavior == kForceHide || (behavior != kForceShow && !enabled)) return false;
    const auto [image, side] = picture_of(runtime, cursor);
    // Half the side is taken off each coordinate: a 64 wide picture for the point (100, 50) starts
    // at (68, 18).
    add_overlay(rects, {.image = std::string(image),
                        .position = {cursor.position[0] - side / 2, cursor.position[1] - side / 2},
                        .size = {side, side},
                        .kind = render::gui::Kind::Image});
    return true;
}

}  // namespace client::coregui
