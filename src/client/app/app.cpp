// How an App is made, and where the window's events go.
#include "client/app/app.h"

#include "base/overloaded.h"
#include "client/app/new_game.h"
#include "client/coregui/tree.h"

namespace client {

// Members are built in the order the class declares them: `now_` is set before `built_` calls it,
// so it must hold a callable, and `game_` exists before `session_` is given it.
App::App(Launch launch, Game game, Now now)
    : launch_(std::move(launch)), now_(std::move(now)), game_(std::move(game)) {}

std::unique_ptr<App> App::new_with(Launch launch, std::optional<base::Path> place_file, Now now) {
    Game game = new_game(launch, place_file, /*with_core_gui=*/true, now());
    std::unique_ptr<App> app(new App(std::move(launch), std::move(game), std::move(now)));
    app->place_file_ = std::move(place_file);
    return app;
}

// Starts as a game without a place file and then removes the solids, as the world is to come from
// the server.
std::unique_ptr<App> App::joining(Launch launch, Now now) {
    auto app = new_with(std::move(launch), std::nullopt, std::move(now));
    app->game_.stage.scene.solids.clear();
    app->game_.character.hold();
    return app;
}

std::unique_ptr<App> App::refused(Launch launch, std::string reason, Now now) {
    auto app = joining(std::move(launch), std::move(now));
    // The next pass of the core scripts takes the reason as its message; see `run_corescripts`.
    app->game_.shown_reason = std::move(reason);
    return app;
}

std::unique_ptr<App> App::shell(Launch launch, Now now) {
    Game game = new_game(launch, std::nullopt, /*with_core_gui=*/false, now());
    game.stage.show_place({});
    std::unique_ptr<App> app(new App(std::move(launch), std::move(game), std::move(now)));
    // The core GUI is left for `run_corescripts` to seed, because that needs the size of a window
    // that does not exist yet.
    app->seeds_the_app_ = true;
    return app;
}

void App::in_place(std::uint64_t place_id, const join::Server& server) {
    if (!game_.core) return;
    coregui::place_identity(*game_.tree, static_cast<std::int64_t>(place_id), server.creator_id,
                            server.creator_is_group ? 1 : 0, server.job_id);
    game_.core->settle();
}

void App::go_online(std::unique_ptr<connection::Link> link, std::string player_name) {
    session_.open(std::move(link), std::move(player_name));
    // Taken before the assignment below replaces the voice it comes from, then shared with the new
    // one.
    const auto hosts_book = game_.voice.book();
    game_.voice = voicechat::ClientVoice::open();
    game_.voice.share(hosts_book);
    game_.sounds = jukebox::Jukebox::open();
}

void App::resumed(platform::ActiveLoop& loop) {
    // A later resume keeps the window that is already open.
    if (live_) return;
    auto opened = Live::open(loop, launch_.folder, *game_.tree, game_.resolver);
    if (!opened) return loop.exit(1);
    live_.emplace(*std::move(opened));
    pointer_.emplace(game_, *live_->window, live_->target(), wheel_);
    // Restarts the frame clock, so that the time spent opening the window does not count towards
    // the next frame's step.
    last_frame_ = now_();
}

void App::event(platform::ActiveLoop& loop, const platform::event::Any& event) {
    using namespace platform::event;
    // Closing and keys are handled even before there is a window; the events below need `live_`
    // and `pointer_`, which `resumed` sets together.
    if (std::holds_alternative<CloseRequested>(event)) return quit(loop);
    if (const auto* key = std::get_if<Key>(&event)) return press(*key);
    if (!live_) return;
    std::visit(base::Overloaded{
                   [&](const Resized& size) { live_->resize({size.width, size.height}); },
                   [&](const ScaleFactorChanged& scale) { live_->set_gui_scale(scale.factor); },
                   [&](const CursorMoved& cursor) { pointer_->moved(cursor); },
                   [&](const RawMotion& motion) { pointer_->moved(motion); },
                   [&](const MouseButton& button) { pointer_->button(button); },
                   [&](const Wheel& wheel) { pointer_->wheel(wheel, now_()); },
                   [&](const Touch& touch) { pointer_->touch(touch, now_()); },
                   [](const auto&) {},
               },
               event);
    // A press on the shutter asks for a picture of the frame that was pressed, before the scripts hear of it.
    obey_verbs(loop);
}

// `advance` also comes here, with the keys that the keyboard held back, so a request may be met
// only after the frame's scripts have run.
void App::press(const platform::event::Key& key) {
    switch (keyboard_.key(game_, key, session_.sender())) {
        case Keyboard::Request::ReloadThePlace: return reload_the_place();
        case Keyboard::Request::SaveAPicture: return save_a_developer_picture();
        case Keyboard::Request::None: return;
    }
}

void App::quit(platform::ActiveLoop& loop) {
    session_.leave();
    loop.exit(0);
}

}  // namespace client
