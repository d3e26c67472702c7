#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/app/game.h"
#include "client/app/live.h"
#include "client/coregui/pass.h"
#include "client/frame/statistics.h"
#include "client/input/keyboard.h"
#include "client/input/pointer.h"
#include "client/link/session.h"
#include "client/startup/launch.h"
#include "client/startup/onlyone.h"
#include "client/web/join.h"
#include "platform/event_loop.h"

namespace client {

/// One run of the player. It owns the game, the window and the link, routes events to them and orders a
/// frame's steps. Main thread only.
class App final : public platform::EventHandler {
public:
    using Clock = std::chrono::steady_clock;

    /// Tells the time by which the game moves.
    using Now = std::function<Clock::time_point()>;

    /// One with the core GUI, and with the place file or else the demo scene. What cannot be loaded is
    /// reported and left out.
    static std::unique_ptr<App> new_with(Launch launch, std::optional<base::Path> place_file,
                                         Now now = Clock::now);

    /// One whose world is to come from a server.
    static std::unique_ptr<App> joining(Launch launch, Now now = Clock::now);

    /// One that only shows why there is no game.
    static std::unique_ptr<App> refused(Launch launch, std::string reason, Now now = Clock::now);

    /// One that runs the staged app, and no place.
    static std::unique_ptr<App> shell(Launch launch, Now now = Clock::now);

    /// Tells scripts which place and server they have joined.
    void in_place(std::uint64_t place_id, const join::Server& server);

    /// Plays over the link from now on, with voice chat and sound.
    void go_online(std::unique_ptr<connection::Link> link, std::string player_name);

    Game& game() { return game_; }
    connection::Session& session() { return session_; }

    void resumed(platform::ActiveLoop& loop) override;
    void event(platform::ActiveLoop& loop, const platform::event::Any& event) override;
    void redraw(platform::ActiveLoop& loop) override;

    /// All of a frame but the drawing. False when the run has ended instead.
    bool advance(platform::ActiveLoop& loop);

private:
    App(Launch launch, Game game, Now now);

    void press(const platform::event::Key& key);
    void quit(platform::ActiveLoop& loop);
    void grant_window_wishes();
    void obey_verbs(platform::ActiveLoop& loop);
    void run_corescripts();
    /// What the core-script pass needs of this frame, but the message. The pointer is there with the window.
    coregui::PassInput pass_input();
    void draw();
    void publish(FrameStatistics::Summary summary);

    render::scene::Frame with_the_bodies();
    base::Result<base::Bytes, render::RenderError> take_a_picture(coregui::Subject subject);
    void save_a_screenshot();
    void save_a_developer_picture();
    void reload_the_place();

    const Launch launch_;
    const Now now_;
    const Clock::time_point built_ = now_();
    Clock::time_point last_frame_ = built_;

    Game game_;
    connection::Session session_{game_, launch_};
    std::optional<base::Path> place_file_;
    bool seeds_the_app_ = false;

    std::optional<Live> live_;
    bool fullscreen_ = false;
    Keyboard keyboard_;
    /// Made with the App and kept for the run, so that its pace counts from the start.
    scrolling::Wheel wheel_{built_};
    /// Present with `live_`.
    std::optional<Pointer> pointer_;

    coregui::Pass pass_;
    onlyone::Slot slot_;
    FrameStatistics statistics_{built_};
};

}  // namespace client
