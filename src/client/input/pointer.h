#pragma once

#include <optional>

#include "client/app/game.h"
#include "client/coregui/cursor.h"
#include "client/input/scrolling.h"
#include "platform/window.h"
#include "platform/window_event.h"
#include "render/renderer.h"
#include "script/input/event.h"
#include "script/input/touchscreen.h"

namespace client {

/// Turns the mouse and the fingers into script input, hovers, clicks, scrolling and camera moves.
class Pointer {
public:
    /// All must outlive it. `screen` is the window's present size and scale; `wheel` lives for the run, since
    /// its pace counts from when the run began.
    Pointer(Game& game, platform::Window& window, const render::Target& screen, scrolling::Wheel& wheel)
        : game_(game), window_(window), screen_(screen), wheel_(wheel) {}

    /// Each takes one event of the window.
    void moved(const platform::event::CursorMoved& cursor);
    void moved(const platform::event::RawMotion& motion);
    void button(const platform::event::MouseButton& button);
    void wheel(const platform::event::Wheel& wheel, Game::Clock::time_point now);
    void touch(const platform::event::Touch& touch, Game::Clock::time_point now);

    /// Locks or frees the mouse, as scripts wish.
    void follow_the_mouse_behavior();

    /// Shows the system's cursor when none was drawn, unless the pointer is grabbed.
    void cursor_was_drawn(bool drawn) { window_.set_cursor_visible(!drawn && !turning_ && !locked_); }

    /// What the drawn cursor depends on.
    coregui::Cursor cursor() const;

private:
    using Pair = uilayout::Pair;

    void send_input(const script::input::Event& event) const;
    std::optional<dod::Id> object_at(Pair point) const;
    std::optional<dod::Id> active_object_at(Pair point) const;
    std::optional<dod::Id> alive(const render::gui::Rect* rect) const;
    void hover_over_the_gui();
    void hover_over_the_world();
    std::optional<dod::Id> detector_under_the_pointer() const;
    void press_left();
    void hold_right(bool held);

    Game& game_;
    platform::Window& window_;
    const render::Target& screen_;

    /// In GUI units; it stands still while the mouse is locked.
    Pair position_{};
    bool locked_ = false;
    /// Whether the right button is down.
    bool turning_ = false;
    bool over_active_gui_ = false;
    std::optional<dod::Id> hovered_object_;
    std::optional<dod::Id> hovered_detector_;
    scrolling::Wheel& wheel_;
    scrolling::Drag drag_;
    script::touchscreen::Touchscreen touchscreen_;
};

}  // namespace client
