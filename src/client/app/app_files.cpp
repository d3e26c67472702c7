// The pictures that an App saves, and the place that it reloads.
#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>
#include <unistd.h>

#include "base/print.h"
#include "client/app/app.h"
#include "dod/place_file.h"
#include "script/input/input.h"

namespace client {
namespace {

// Names the file by whole seconds since 1970, no lower than 0 for a clock set earlier. Without
// HOME the current folder takes the place of the pictures folder; the error code keeps
// `current_path` from throwing, and a failure there leaves the path relative.
base::Path screenshot_name() {
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    const auto seconds =
        std::max<std::int64_t>(std::chrono::floor<std::chrono::seconds>(since_epoch).count(), 0);
    std::error_code no_current_folder;
    const char* home = std::getenv("HOME");
    const base::Path pictures =
        home ? base::Path(home) / "Pictures" : std::filesystem::current_path(no_current_folder);
    return pictures / "Tarnel" / fmt::format("Tarnel-{}.png", seconds);
}

}  // namespace

// Needs `live_`, which both callers check first. Without a core the scene is drawn with its GUI
// list as it stands.
base::Result<base::Bytes, render::RenderError> App::take_a_picture(coregui::Subject subject) {
    const render::Target picture = coregui::picture_of(live_->target(), 1920, 1080);
    const auto draw = [&] {
        return live_->renderer.draw_png(with_the_bodies(), game_.cameras.render_camera(), picture.width,
                                        picture.height, picture.gui_scale);
    };
    if (!game_.core) return draw();

    // The window's GUI was laid out for its own shape, so the picture has one of its own while it is drawn.
    const coregui::PassInput input = pass_input();
    std::vector<render::gui::Rect>& gui = game_.stage.scene.gui;
    std::vector<render::gui::Rect> window_gui = std::exchange(gui, {});
    if (coregui::lay_out_picture(*game_.core, input, picture, subject, game_.resolver, live_->renderer.atlas,
                                 gui))
        live_->renderer.rebuild_gui();
    auto png = draw();
    // Put back whether or not the drawing succeeded, since `draw` hands its error back as a value.
    gui = std::move(window_gui);
    return png;
}

void App::save_a_screenshot() {
    if (!live_) return;
    const auto failed = [this](std::string_view why) {
        // Shown by the next pass of the core scripts, which takes `shown_reason` as its message.
        game_.shown_reason = fmt::format("Screenshot failed: {}", why);
    };
    const auto picture = take_a_picture(coregui::Subject::Game);
    if (!picture) return failed(picture.error().text);

    const base::Path path = screenshot_name();
    (void)base::make_folders(path.parent_path());
    if (const auto written = base::write_file(path, *picture); !written)
        return failed(written.error().text());
    // Fired only after the write succeeded, so that a listener can look for the file. The core is
    // used unchecked because `obey_verbs`, which leads here, returns early without one.
    if (const auto data_model = game_.tree->find_class("DataModel"_name)) {
        script::input::fire_on_text(game_.core->context(), *data_model, "ScreenshotReady"_name,
                                    path.string());
    }
}

void App::save_a_developer_picture() {
    base::print(fmt::format("focus {} locked {}", game_.focus_text(), game_.mouse_behavior_text()));
    if (!live_) return;
    const auto picture = take_a_picture(coregui::Subject::Window);
    if (!picture) return base::print_error(picture.error().text);

    // The process id keeps clients that share a folder from using one name; the pictures of one
    // run share theirs.
    const std::string name = fmt::format("zq7-{}.png", getpid());
    if (const auto written = base::write_file(name, *picture); !written) {
        return base::print_error(fmt::format("could not write {}: {}", name, written.error().text()));
    }
    base::print("saved " + name);
}

void App::reload_the_place() {
    // Empty unless `new_with` was given a file, so a shell, or an App that joins a server, has
    // nothing to reload.
    if (!place_file_) return;
    const auto place = dod::load(*place_file_);
    // A file that does not load leaves the current scene in place.
    if (!place) return;
    game_.stage.show_place(render::scene::Scene::from_dom_in(*place, game_.resolver));
    base::print(fmt::format("reloaded {} parts", game_.stage.scene.solids.size()));
}

}  // namespace client
