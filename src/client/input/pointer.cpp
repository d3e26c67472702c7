/*
 * Keeps one pointer position in GUI units and turns window events into script events, GUI clicks,
 * scrolling, hover changes and camera motion. Scripts hear of mouse events through `send_input`,
 * which does nothing without a core. A cursor move refreshes the hovered GUI object first and the
 * ClickDetector in the world second, because the second is looked for only where no GUI object
 * lies. While `locked_` is set, cursor moves are dropped and raw motion supplies the movement
 * instead.
 */
#include "client/input/pointer.h"

#include <cmath>
#include <utility>

#include "client/coregui/pass.h"
#include "script/core/tree.h"
#include "script/input/guiservice.h"
#include "script/input/input.h"

namespace client {
namespace {

namespace event = platform::event;
namespace input = script::input;
using platform::CursorGrab;

constexpr float kDefaultActivationDistance = 32;

dod::types::Vector2 vector_of(uilayout::Pair pair) {
    return {pair[0], pair[1]};
}

/// The first ClickDetector in the part or above it, short of the Workspace, that reaches that far.
std::optional<dod::Id> detector_of(const dod::dom::Dom& dom, dod::Id part, float distance) {
    // Each step looks at the direct children of one ancestor. A detector out of reach does not end
    // the search: its siblings and those further up still get their chance.
    for (std::optional at = part; at && dom.get(*at).class_name != "Workspace"_name;
         at = dom.get(*at).parent) {
        for (const dod::Id child : dom.children(*at)) {
            const dod::dom::Instance& instance = dom.get(child);
            if (instance.class_name != "ClickDetector"_name) continue;
            const auto reach = script::tree::float_of(instance, "MaxActivationDistance"_name);
            // The comparison is strict: with the default of 32, a character 31 away reaches the
            // part and one exactly 32 away does not.
            if (reach.value_or(kDefaultActivationDistance) > distance) return child;
        }
    }
    return std::nullopt;
}

}  // namespace

void Pointer::moved(const event::CursorMoved& cursor) {
    if (locked_) return;
    // Window coordinates are divided by the scale: x 300 at a scale of 2 becomes 150. The old
    // position is kept for the delta that scripts get.
    const Pair from = std::exchange(position_, {cursor.x / screen_.gui_scale, cursor.y / screen_.gui_scale});
    send_input(
        input::Event::mouse_move(vector_of(position_), {position_[0] - from[0], position_[1] - from[1]}));
    if (!game_.core) return;
    drag_.move(*game_.core->runtime, coregui::gui_size(screen_), position_);
    hover_over_the_gui();
    hover_over_the_world();
}

void Pointer::moved(const event::RawMotion& motion) {
    if (locked_) {
        send_input(input::Event::mouse_move(vector_of(position_), {motion.dx, motion.dy}));
    } else if (turning_ && !game_.cameras.is_scripted()) {
        game_.cameras.turn(motion.dx, motion.dy);
    }
}

void Pointer::button(const event::MouseButton& button) {
    constexpr std::string_view kNames[] = {"MouseButton1", "MouseButton2", "MouseButton3"};
    // The button's value indexes the names, so the enum and the table must keep the same order.
    send_input(input::Event::mouse_button(button.pressed ? input::State::Begin : input::State::End,
                                          kNames[std::to_underlying(button.button)], vector_of(position_)));
    if (button.button == event::Button::Right) return hold_right(button.pressed);
    if (button.button == event::Button::Left) return button.pressed ? press_left() : drag_.end();
}

void Pointer::press_left() {
    if (!game_.core) return;
    const auto hit = object_at(position_);
    // A thumb under the pointer wins over a click, so grabbing a scroll bar does not click as
    // well.
    if (hit && drag_.start(*game_.tree, *hit, coregui::gui_size(screen_), position_)) return;
    if (const auto active = active_object_at(position_)) {
        input::click(game_.core->context(), *active, vector_of(position_));
    }
}

void Pointer::hold_right(bool held) {
    // Recorded even while locked, so that a release is not missed then; the grab and the
    // visibility are left to `follow_the_mouse_behavior` in that case.
    turning_ = held;
    if (locked_) return;
    window_.set_cursor_grab(held ? CursorGrab::Confined : CursorGrab::None);
    window_.set_cursor_visible(!held);
}

void Pointer::wheel(const event::Wheel& wheel, Game::Clock::time_point now) {
    const auto hit = game_.core ? object_at(position_) : std::nullopt;
    const bool taken =
        hit && wheel_.turn(*game_.core->runtime, *hit, coregui::gui_size(screen_), wheel.lines, now);
    send_input(input::Event::wheel(vector_of(position_), wheel.lines));
    // The camera zooms only if no frame took the wheel; scripts have heard of it either way.
    if (!taken && game_.character.spawned() && !game_.cameras.is_scripted()) game_.cameras.zoom(wheel.lines);
}

void Pointer::touch(const event::Touch& touch, Game::Clock::time_point now) {
    if (!game_.core) return;
    constexpr mobile::touch::Phase kPhases[] = {mobile::touch::Phase::Began, mobile::touch::Phase::Moved,
                                                mobile::touch::Phase::Ended};
    const script::Context context = game_.core->context();
    const auto active = active_object_at({touch.x, touch.y});
    if (active && touch.phase == event::TouchPhase::Started)
        input::click(context, *active, {touch.x, touch.y});
    // `sunk` tells that an active GUI object lies under the finger. The time is in seconds since
    // the core started, so 1500 ms becomes 1.5.
    touchscreen_.event(context, {.id = touch.id,
                                 .position = {touch.x, touch.y},
                                 .time = std::chrono::duration<double>(now - game_.core->started).count(),
                                 .phase = kPhases[std::to_underlying(touch.phase)],
                                 .sunk = active.has_value()});
}

void Pointer::follow_the_mouse_behavior() {
    const bool wanted = script::guiservice::mouse_is_pinned(*game_.tree);
    // Acts only on a change, so repeated calls with the same wish leave the window alone.
    if (std::exchange(locked_, wanted) == wanted) return;
    // Hidden on unlocking too; `cursor_was_drawn` then decides whether it shows again.
    window_.set_cursor_visible(false);
    if (!locked_) {
        window_.set_cursor_grab(CursorGrab::None);
        return;
    }
    // Only a locked mouse is put in the middle, so a GUI of 1280 by 720 gives 640, 360; one pinned
    // otherwise stays where it was.
    if (script::guiservice::mouse_is_locked(*game_.tree)) {
        const auto [width, height] = coregui::gui_size(screen_);
        position_ = {width / 2, height / 2};
    }
    // Falls back to confining the cursor when the window refuses to lock it.
    if (!window_.set_cursor_grab(CursorGrab::Locked)) window_.set_cursor_grab(CursorGrab::Confined);
}

// The detector was found at an earlier pointer move and may have been destroyed since, hence the
// second look at the tree.
coregui::Cursor Pointer::cursor() const {
    return {.position = position_,
            .over_click_target = hovered_detector_ && !game_.tree->get(*hovered_detector_).destroyed,
            .over_active_gui = over_active_gui_,
            .camera_distance = game_.cameras.how_far_the_camera_sits(game_.character.follow_point())};
}

void Pointer::send_input(const input::Event& event) const {
    if (game_.core) input::fire(game_.core->context(), event);
}

std::optional<dod::Id> Pointer::object_at(Pair point) const {
    return alive(render::gui::hit(game_.stage.scene.gui, point));
}

std::optional<dod::Id> Pointer::active_object_at(Pair point) const {
    return alive(render::gui::hit_active(game_.stage.scene.gui, point));
}

std::optional<dod::Id> Pointer::alive(const render::gui::Rect* rect) const {
    // The rectangles are the last frame's, and scripts have run since.
    return rect && !game_.tree->get(*rect->instance).destroyed ? rect->instance : std::nullopt;
}

void Pointer::hover_over_the_gui() {
    const auto left = std::exchange(hovered_object_, object_at(position_));
    if (left != hovered_object_)
        input::hover(game_.core->context(), hovered_object_, left, vector_of(position_));
    over_active_gui_ = active_object_at(position_).has_value();
}

void Pointer::hover_over_the_world() {
    const auto left = std::exchange(hovered_detector_, detector_under_the_pointer());
    if (left == hovered_detector_) return;
    const script::Context context = game_.core->context();
    if (left) input::fire_on_instance(context, *left, "MouseHoverLeave"_name);
    if (hovered_detector_) input::fire_on_instance(context, *hovered_detector_, "MouseHoverEnter"_name);
}

std::optional<dod::Id> Pointer::detector_under_the_pointer() const {
    const dod::dom::Dom& dom = *game_.tree;
    // Looking for detectors first spares a place without them the ray through the scene.
    if (hovered_object_ || dom.of_class("ClickDetector"_name).empty()) return std::nullopt;

    const render::scene::Scene& scene = game_.stage.scene;
    const render::scene::Camera camera = game_.cameras.render_camera();
    const auto part = scene.pick(camera.eye, camera.ray_through(position_, coregui::gui_size(screen_)));
    // Id 0 is that of every solid from the server, whatever the tree holds there.
    if (!part || *part == 0 || !dom.contains(*part)) return std::nullopt;
    const auto solid = std::ranges::find(scene.solids, *part, &render::scene::Solid::id);
    // Reach is measured from the character, not from the camera. The picked id must belong to a
    // solid of this scene, as the result of `find` is used directly.
    return detector_of(dom, *part, (solid->position - game_.character.humanoid().position).length());
}

}  // namespace client
