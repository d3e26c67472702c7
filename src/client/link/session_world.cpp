// The messages that begin a visit and build its world.
#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/number_text.h"
#include "base/print.h"
#include "client/coregui/placecontent.h"
#include "client/coregui/player_scripts.h"
#include "client/coregui/players.h"
#include "client/coregui/tree.h"
#include "client/link/numbers.h"
#include "client/link/session.h"
#include "client/startup/logfile.h"
#include "dod/place_file.h"
#include "render/gui/layout.h"
#include "script/character/spawn.h"
#include "script/core/loaded.h"

namespace client::connection {
namespace {

using logfile::Level;
using logfile::printable;

/// A finite number that reads as a fraction even when it is whole: "3.0".
std::string coordinate_text(float value) {
    const std::string text = base::number_text(value);
    return text.contains('.') ? text : text + ".0";
}

// Sets the rig type on StarterPlayer from what the avatar address answers. A failed request, or an
// answer from which no choice can be read, leaves the setting as it was.
void choose_the_rig(const Core& core, std::string_view avatar_address) {
    const auto avatar = core.runtime->host().http_get(avatar_address);
    const auto r15 = avatar ? asks_for_r15(*avatar) : std::nullopt;
    if (!r15) return;
    dod::dom::Dom& dom = core.dom();
    dom.set(coregui::service(dom, "StarterPlayer"_name), "HumanoidRigType"_name, dod::types::Enum{*r15});
    // Read back from the tree, so the log tells what holds there and not merely what was asked
    // for.
    logfile::report(Level::Info, script::character::wants_r15(dom) ? "avatar: r15" : "avatar: r6");
}

std::size_t count_topbars(const dod::dom::Dom& dom) {
    std::size_t count = 0;
    for (dod::Id id = 0; id < dom.size(); ++id) {
        const dod::dom::Instance& instance = dom.get(id);
        const std::string& name = dom.name(id);
        // Destroyed instances keep their ids and still turn up in this walk, so they are skipped.
        // The match minds case: "TopBar" counts only as the whole name, "Topbar" anywhere in it,
        // so "TopbarFrame" counts and "TopBarFrame" does not.
        count += !instance.destroyed && (name == "TopBar" || name.contains("Topbar"));
    }
    return count;
}

/// One line that tells a log's reader whether the core GUI came up.
void report_the_gui(const script::runtime::Runtime& runtime) {
    const dod::types::Vector2 size = runtime.screen();
    // A runtime whose screen is less than one unit wide has no usable size yet, so the layout is
    // worked out for 1280 by 720.
    const render::gui::Pair screen =
        size.x >= 1 ? render::gui::Pair{size.x, size.y} : render::gui::Pair{1280, 720};
    render::gui::ScreenCache screens;
    const std::vector<render::gui::Rect>& rects = screens.rects(runtime.dom(), screen);
    const bool has_strip = std::ranges::any_of(rects, [&](const render::gui::Rect& rect) {
        // A strip touches the top edge, spans at least nine tenths of the width and is at most 40
        // high. On a screen 1280 wide that takes a width of 1152.
        return rect.position[1] <= 1 && rect.size[0] >= 0.9f * screen[0] && rect.size[1] <= 40;
    });
    logfile::report(Level::Info,
                    fmt::format("coregui: {} drawn, topbar strip {}, {} topbar instances", rects.size(),
                                has_strip ? "yes" : "NO", count_topbars(runtime.dom())));
}

}  // namespace

void Session::on(const message::Connected& connected) {
    // Set before all else, since voice, the welcome and the log line below use it.
    local_id_ = connected.user_id;
    const corescripts::Set running = launch_.wanted_coregui();
    // A mismatch is only logged and the running set stays. A year for which there is no set passes
    // without a word.
    if (const auto wanted = corescripts::Set::of_year(connected.core_script_year);
        wanted && wanted != running) {
        logfile::report(Level::Warning, fmt::format("the place wants the {} corescripts, {} came up",
                                                    wanted->year(), running.year()));
    }
    game_.voice.connected(local_id_);
    if (game_.core) welcome_the_player(*game_.core);
    game_.character.spawn_at(vector_of(connected.spawn));

    const auto [x, y, z] = connected.spawn;
    logfile::report(Level::Info,
                    fmt::format("connected as {}, spawn [{}, {}, {}], {}", local_id_, coordinate_text(x),
                                coordinate_text(y), coordinate_text(z), printable(connected.text)));
}

void Session::welcome_the_player(Core& core) {
    // Zero stands for a launch without a site account.
    const auto site_id = static_cast<std::int64_t>(launch_.wanted ? launch_.wanted->user_id : 0);
    // The frame waits for the site, so a server that repeats its welcome must not make it ask again.
    if (!std::exchange(rig_chosen_, true)) choose_the_rig(core, coregui::avatar_address(site_id));
    // A site id of 1 or more is the one the player joins with; otherwise the server's serves. Site
    // id 0 and server id 7 give 7.
    coregui::join_player(core.context(), player_name_.empty() ? "Player" : player_name_,
                         site_id >= 1 ? site_id : local_id_);
    if (const auto content = corescripts::content_root(launch_.folder)) {
        warn_of(coregui::start_player_scripts(core.vm, *content));
    }
    core.settle();
}

void Session::on(message::World& world) {
    // The scene is moved out of the message, which is why the count below is read from the stage.
    // Drawing and the character go ahead without a core; only the steps for scripts need one.
    game_.stage.show_world(std::move(*world.drawn));
    game_.character.enter_the_world();
    logfile::report(Level::Info, fmt::format("world: {} parts", game_.stage.scene.solids.size()));
    if (!game_.core) return;

    const Core& core = *game_.core;
    script::loaded::set_loaded(core.context(), *core.runtime);
    script::loaded::finish_replicating(core.context(), *core.runtime);
    core.settle();
    // Measured after `settle`, so that the line describes the tree as the loading steps have left
    // it.
    report_the_gui(*core.runtime);
}

void Session::on(message::Ground& ground) {
    game_.stage.space = std::move(*ground.space);
    // Mirrors the stage's space, as the message's own has just been moved from.
    if (game_.core) ground_.mirror(game_.core->dom(), game_.stage.space);
}

void Session::on(const message::ClientContent& content) {
    if (!game_.core) return;
    const Core& core = *game_.core;
    const auto tree = dod::from_bytes(content.file);
    // Unreadable content is no reason to stop: nothing is merged, but the GUIs and local scripts
    // that the tree already holds are still handled below.
    if (!tree) logfile::report(Level::Warning, "place content: " + printable(tree.error().text()));

    // Merging comes first, because the content can bring the very GUIs that are copied next and
    // the scripts that are then run.
    const std::size_t services = tree ? merge_content(core.dom(), *tree) : 0;
    const std::size_t guis = placecontent::fill_the_player_gui(*core.runtime);
    const placecontent::LocalRun run = placecontent::run_local_scripts(core.vm);
    warn_of(run.problems);
    base::print(fmt::format("place content: {} services, {} guis copied, {} local scripts, {} screens",
                            services, guis, run.started, run.screens));
    core.settle();
}

void Session::on(const message::Lighting& lighting) {
    game_.stage.light(lighting);
}

void Session::on(message::Terrain& terrain) {
    // Logged first, since the next line gives the scene away.
    logfile::report(Level::Info, fmt::format("terrain: {} pieces", terrain.scene->meshes.size()));
    game_.stage.show_terrain(std::move(terrain.scene));
}

void Session::on(message::Bodies& bodies) {
    game_.stage.show_bodies(std::move(bodies.scene));
}

void Session::on(const message::BrickMoved& moved) {
    game_.stage.move(moved);
}

}  // namespace client::connection
