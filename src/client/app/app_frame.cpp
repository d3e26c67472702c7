// One frame.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/print.h"
#include "client/app/app.h"
#include "client/coregui/seed.h"
#include "client/frame/timed.h"
#include "script/input/guiservice.h"
#include "script/input/textbox.h"

namespace client {
namespace {

/// A longer pause moves the simulation no further than this many seconds.
constexpr float kLongestStep = 0.1f;

// Before there is a window the camera moves as if for a 16:9 one.
float aspect_of(const std::optional<Live>& live) {
    return live ? static_cast<float>(live->target().width) / static_cast<float>(live->target().height)
                : 16.0f / 9;
}

}  // namespace

void App::redraw(platform::ActiveLoop& loop) {
    if (advance(loop) && live_) draw();
}

// Runs a frame's steps in a fixed order: the server's news, the camera, the simulation, the
// window's wishes, the verbs, then the scripts, and last the keys that waited for them. It works
// without a window too, skipping the steps that need one.
bool App::advance(platform::ActiveLoop& loop) {
    if (live_) live_->resize(live_->window->inner_size());
    const Clock::time_point now = now_();
    // `last_frame_` moves on to `now` in the same step, so a pause of 2 s gives a `dt` of 0.1, and
    // the other 1.9 s are dropped from it, not made up in the next frame.
    const float dt =
        std::min(std::chrono::duration<float>(now - std::exchange(last_frame_, now)).count(), kLongestStep);

    FrameTimes& times = statistics_.times;
    // Costs are measured on the real clock, since `now_` may be another source of time.
    const auto began = Clock::now();
    timed(times.poll, [&] { session_.poll_server(); });
    timed(times.camera, [&] { game_.move_the_camera(keyboard_.steering(), aspect_of(live_), dt); });
    game_.simulate(now, dt);
    if (live_ && game_.core) grant_window_wishes();

    if (slot_.asked_to_leave()) {
        // The slot is released before the quit, and returning false keeps the scripts, the waiting
        // keys and the drawing from running.
        slot_.release();
        quit(loop);
        return false;
    }
    slot_.keep_warm(now);
    session_.report(now);
    obey_verbs(loop);
    // Counts everything since `began`, so it includes the poll and camera times above.
    times.tick += Clock::now() - began;

    if (live_) timed(times.scripts, [&] { run_corescripts(); });
    // The chat's box takes the focus in the scripts' step or in the pass, so the keys that came after the
    // chat key have waited for both.
    for (const platform::event::Key& key : keyboard_.take_the_waiting_keys()) press(key);
    return true;
}

void App::grant_window_wishes() {
    live_->renderer.quality = static_cast<int>(game_.core->runtime->saved_quality());
    const bool fullscreen = script::guiservice::fullscreen(*game_.tree);
    // Calls the window only when the setting changes, so a frame without a change leaves the
    // window's mode alone.
    if (std::exchange(fullscreen_, fullscreen) != fullscreen) live_->window->set_fullscreen(fullscreen);
    pointer_->follow_the_mouse_behavior();
}

void App::obey_verbs(platform::ActiveLoop& loop) {
    if (!game_.core) return;
    // Taken before the online check, so verbs asked for offline are discarded and not kept for a
    // later session.
    const std::vector<std::string> verbs = game_.core->runtime->take_verbs();
    if (!session_.online()) return;
    for (const std::string& verb : verbs) {
        if (verb == "Screenshot") save_a_screenshot();
        if (verb == "Exit") quit(loop);
    }
}

void App::run_corescripts() {
    // The flag is cleared before the attempt, so a failed seed is not tried again in the next
    // frame.
    if (std::exchange(seeds_the_app_, false)) {
        if (auto seeded = seed_the_app(launch_.folder, live_->gui_size(), now_())) {
            // The tree is fetched through `seeded` before the next line moves the core out of it.
            game_.tree = seeded->runtime->shared_dom();
            game_.core = *std::move(seeded);
        } else {
            game_.shown_reason = seeded.error();
        }
    }
    if (!game_.core) return;

    coregui::PassInput input = pass_input();
    // The exchange clears the reason, so that only one pass gets it. `pass_input` leaves the
    // message out, so taking a picture does not use it up.
    input.message = std::exchange(game_.shown_reason, std::nullopt);
    const coregui::PassResult result =
        pass_.run(*game_.core, input, game_.resolver, live_->renderer.atlas, game_.stage.scene.gui);
    if (result.atlas_grew) live_->renderer.rebuild_gui();
    pointer_->cursor_was_drawn(result.cursor_drawn);
    // The keys that share a round with the chat key are read before its box can take the focus, and the
    // window gives them their text only if text input is on by then. A keyboard on the screen, though, waits
    // for a box rather than cover the game for as long as the chat is there.
    const bool chat_key_wanted =
        script::guiservice::wants_special_key(*game_.tree, script::guiservice::kChatHotkey) &&
        !live_->window->has_screen_keyboard();
    live_->window->set_text_input(script::textbox::focused_box(*game_.tree).has_value() || chat_key_wanted);
}

// Needs `live_` and `pointer_`; `run_corescripts` and `take_a_picture` run only once there is a
// window.
coregui::PassInput App::pass_input() {
    const render::scene::Scene& scene = game_.stage.scene;
    return {
        .window = live_->target(),
        .camera = game_.cameras.render_camera(),
        .own_character = game_.character.model(),
        .cursor = pointer_->cursor(),
        .panels = keyboard_.panels().open(),
        .figures = {.frames_per_second = statistics_.frames_per_second(),
                    .parts = scene.solids.size(),
                    .meshes = scene.meshes.size(),
                    .gui_rects = scene.gui.size(),
                    .moving_parts = game_.stage.moving_parts(),
                    .other_players = session_.other_players()},
    };
}

render::scene::Frame App::with_the_bodies() {
    return game_.with_the_bodies(std::chrono::duration<float>(now_() - built_).count());
}

void App::draw() {
    FrameTimes& times = statistics_.times;
    std::optional<render::scene::Frame> frame;
    timed(times.build, [&] { frame.emplace(with_the_bodies()); });

    base::Result<void, render::RenderError> drawn;
    timed(times.encode,
          [&] { drawn = live_->renderer.encode(*frame, game_.cameras.render_camera(), live_->target()); });
    // A failed encode skips the present and the statistics, so the frame is not counted.
    if (!drawn) return base::print_error("surface: " + drawn.error().text);
    timed(times.wait, [&] { live_->window->present(); });
    if (const auto summary = statistics_.presented(now_())) publish(*summary);
}

void App::publish(FrameStatistics::Summary summary) {
    summary.times.pass = pass_.take_times();
    // Being set is enough: even an empty value turns the trace on.
    if (!std::getenv("TARNEL_TRACE")) return live_->window->set_title("Tarnel");
    const auto players = session_.online() ? std::optional(session_.players()) : std::nullopt;
    live_->window->set_title(trace::title(game_, summary.frames_per_second, players));
    base::print(trace::timing_line(game_.stage.scene, summary));
    base::print(trace::character_line(game_));
}

}  // namespace client
