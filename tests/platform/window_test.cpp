/*
 * Drives a real window on a virtual display through lists of steps, and checks the translation of
 * hand-made SDL events without one. play() runs the event loop with the fixture as its handler.
 * There redraw() performs a step and event() waits for what must come of it, taking turns through
 * waiting_ and next_. A full run ends with exit code 7, a step that times out with 1, and a loop
 * that could not be made gives -1.
 */
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/event_loop.h"
#include "platform/sdl/events.h"
#include "platform/sdl/video.h"
#include "support/display.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using event::Key;
using testing::ElementsAreArray;
using Events = std::vector<event::Any>;

// One thing that the user or the program does, and the event that must come of it before the next.
struct Step {
    std::function<void()> act;
    event::Any awaited;
};

class OnADisplay : public testing::Test, public EventHandler {
protected:
    // Runs the steps and then a SIGTERM, and answers the loop's exit code.
    int play(std::vector<Step> steps) {
        steps_ = std::move(steps);
        // The signal is a step like the others, so it is raised only after the last step's event
        // has come, and the close request it causes is what completes the run.
        steps_.push_back({[] { std::raise(SIGTERM); }, event::CloseRequested{}});
        // This keeps the driver loaded for good. Unloaded with the window, its globals would show as leaks.
        EXPECT_TRUE(headless_context());
        auto loop = EventLoop::make();
        EXPECT_TRUE(loop) << loop.error();
        const int code = loop ? (*loop)->run(*this) : -1;
        // The loop goes first, and the context last: any order must do.
        loop = nullptr;
        // Members are destroyed in reverse order, so a window left to the destructor would outlive
        // display_, which is declared after it.
        window = nullptr;
        context_ = nullptr;
        return code;
    }

    std::function<void()> user(std::string commands) {
        // The commands are copied into the function, because the argument is gone by the time the
        // step runs.
        return [this, commands] { EXPECT_TRUE(display_.xdotool(commands)) << commands; };
    }

    // No window manager runs here to hand out the focus.
    Step focus() {
        // The step is over when the pointer arrives at 100, 50, the place to which the pointer
        // test expects it to return.
        return {user("search --name Probe windowfocus --sync mousemove 100 50"), event::CursorMoved{100, 50}};
    }

    std::shared_ptr<Window> window;
    Events seen;

private:
    void resumed(ActiveLoop& loop) override {
        // The icon is 2 by 2 pixels of four bytes each, hence 16 bytes.
        window = loop.open_window("Probe", Icon{base::Bytes(16, 200), {2, 2}}).value();
        context_ = window->open_context().value();
        EXPECT_TRUE(context_->make_current());
        EXPECT_EQ(window->inner_size(), (PixelSize{1280, 720}));
        EXPECT_EQ(window->scale_factor(), 1);
    }

    void event(ActiveLoop& loop, const event::Any& event) override {
        seen.push_back(event);
        // Other events are kept in seen but do not advance the steps. A key press, for instance,
        // is followed by a release that no step has to await.
        if (!waiting_ || event != steps_[next_].awaited) return;
        waiting_ = false;
        if (++next_ == steps_.size()) loop.exit(7);
    }

    void redraw(ActiveLoop& loop) override {
        window->present();
        // Sets the flag and tests its old value at once: the first redraw after a step completes
        // performs the next one, and later redraws only watch the clock.
        if (!std::exchange(waiting_, true)) {
            steps_[next_].act();
            // Taken after the step has acted, so the time its command needs is not counted.
            deadline_ = std::chrono::steady_clock::now() + 20s;
        } else if (std::chrono::steady_clock::now() > deadline_) {
            ADD_FAILURE() << "nothing came of step " << next_;
            loop.exit(1);
        }
    }

    support::VirtualDisplay display_;
    std::shared_ptr<GraphicsContext> context_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool waiting_ = false;
    std::chrono::steady_clock::time_point deadline_;
};

TEST_F(OnADisplay, ReportsKeysButtonsAndSizesUntilASignalClosesIt) {
    const auto type_capital = [&] {
        // Text input stays on from here, which is why the slash before carries no text and the w
        // after it does.
        window->set_text_input(true);
        user("key shift+a")();
    };
    // X numbers the wheel as buttons, and 5 is one notch down, hence Wheel{-1}. The click with
    // button 3 is awaited by its release.
    EXPECT_EQ(play({
                  focus(),
                  {user("key slash"), Key{KeyCode::Slash, true}},
                  {type_capital, Key{KeyCode::KeyA, true, false, "A"}},
                  {user("keydown w"), Key{KeyCode::KeyW, true, true, "w"}},
                  {user("keyup w"), Key{KeyCode::KeyW, false}},
                  {user("key Caps_Lock"), Key{KeyCode::Other, true}},
                  {user("click 3"), event::MouseButton{event::Button::Right, false}},
                  {user("click 5"), event::Wheel{-1}},
                  {user("search --name Probe windowsize 640 480"), event::Resized{640, 480}},
              }),
              7);
}

TEST_F(OnADisplay, ALockedPointerReportsOnlyRawMotionAndComesBackWhereItWas) {
    const auto lock_and_move = [&] {
        EXPECT_TRUE(window->set_cursor_grab(CursorGrab::Locked));
        // Cleared after the lock, so that the next step can check everything that came while the
        // pointer was locked.
        seen.clear();
        user("mousemove_relative 30 40")();
    };
    const auto release = [&] {
        EXPECT_THAT(seen, testing::Each(testing::VariantWith<event::RawMotion>(testing::_)));
        // The motion of 30, 40 must not have moved the pointer itself, so the event awaited is
        // still at 100, 50.
        window->set_cursor_grab(CursorGrab::None);
    };
    const auto push_past_the_edge = [&] {
        window->set_cursor_grab(CursorGrab::Confined);
        window->set_cursor_visible(false);
        // From x = 100 a move by -500 would pass the left edge, yet raw motion must report all of
        // it. The -- keeps xdotool from reading -500 as an option.
        user("mousemove_relative -- -500 0")();
    };
    EXPECT_EQ(play({
                  focus(),
                  {lock_and_move, event::RawMotion{30, 40}},
                  {release, event::CursorMoved{100, 50}},
                  {push_past_the_edge, event::RawMotion{-500, 0}},
              }),
              7);
}

TEST(EventLoop, CannotBeMadeWithoutADisplay) {
    // These stay unset for the rest of the process.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(name);
    EXPECT_FALSE(EventLoop::make());
}

TEST(WindowEvents, KeepTextWithItsKeyScalePointerButNotTouchAndDropASidewaysWheel) {
    // The text "/" joins the key press just before it, while "語" follows a release and becomes an
    // event of its own. The unknown key, the extra mouse button and the purely sideways wheel add
    // nothing.
    const SDL_Event natives[] = {
        {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_SLASH}}},
        {.text = {.type = SDL_TEXTINPUT, .text = "/"}},
        {.key = {.type = SDL_KEYUP, .keysym = {.scancode = SDL_SCANCODE_SLASH}}},
        {.text = {.type = SDL_TEXTINPUT, .text = "語"}},
        {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_UNKNOWN}}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_X1}},
        {.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 50, .xrel = 3, .yrel = -4}},
        {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 9, .x = 0.5f, .y = 0.25f}},
        {.wheel = {.type = SDL_MOUSEWHEEL, .x = 1, .preciseX = 1}},
        {.wheel = {.type = SDL_MOUSEWHEEL, .x = 1, .y = -2, .preciseX = 0.5f, .preciseY = -1.5f}},
    };
    // The dummy driver needs no display, and has to be chosen before the video starts.
    setenv("SDL_VIDEODRIVER", "dummy", /*replace=*/1);
    const auto video = sdl::Video::start().value();
    Events events;
    // At scale 2 the pointer at 100, 50 becomes 200, 100, but raw motion stays 3, -4. The touch at
    // 0.5 of 2560, halved by the scale, gives 640, and 0.25 of 1440 gives 180.
    for (const SDL_Event& native : natives) sdl::translate(native, {{2560, 1440}, 2}, events);
    EXPECT_THAT(events, ElementsAreArray(Events{
                            Key{KeyCode::Slash, true, false, "/"},
                            Key{KeyCode::Slash, false},
                            Key{KeyCode::Other, true, true, "語"},
                            event::CursorMoved{200, 100},
                            event::RawMotion{3, -4},
                            event::Touch{9, event::TouchPhase::Started, 640, 180},
                            event::Wheel{-1.5f},
                        }));
}

}  // namespace
}  // namespace platform
