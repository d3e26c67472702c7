/*
 * Puts a Game together in a fixed order: the resolver, the place or the demo scene, the free
 * camera, the flags and last the core scripts. The order counts because the runtime is built on
 * game.tree, so the place has to be in it by then. Failing to load the place or to reach the site
 * is reported and does not stop the rest.
 */
#include "client/app/new_game.h"

#include <fmt/format.h>

#include "base/print.h"
#include "base/text.h"
#include "client/dev/demo_scene.h"
#include "client/startup/content_folders.h"
#include "client/startup/logfile.h"
#include "client/web/assets.h"
#include "client/web/flag_host.h"
#include "dod/place_file.h"
#include "render/gui/layout.h"

namespace client {
namespace {

using logfile::Level;

void open_the_place(Game& game, const base::Path& file) {
    auto place = dod::load(file);
    // On failure the game keeps its empty tree and stage, and new_game then falls back to the demo
    // scene.
    if (!place)
        return base::print_error(fmt::format("could not load {}: {}", file.string(), place.error().text()));
    fetch_what_the_place_wants(game.resolver, *place, [](std::string_view line) {
        logfile::report(Level::Info, logfile::printable(line));
    });

    // Comes after the fetch, which works on the same resolver, and before the place is moved into
    // the shared tree.
    render::scene::Scene scene = render::scene::Scene::from_dom_in(*place, game.resolver);
    scene.gui = render::gui::ScreenCache().rects(*place, {1280, 720});
    base::print(fmt::format("loaded {} parts and {} gui elements from {}", scene.solids.size(),
                            scene.gui.size(), file.string()));
    game.stage.show_place(std::move(scene));
    game.tree = script::runtime::share(*std::move(place));
}

std::shared_ptr<flags::Flags> flags_of_the_site(std::string_view site_base) {
    auto flags = std::make_shared<flags::Flags>();
    if (const auto learned = flaghost::learn_from_the_site(*flags, site_base)) {
        logfile::report(Level::Info, fmt::format("flags: {} from the site", *learned));
    } else {
        logfile::report(Level::Warning,
                        "flags: keeping the shipped ones, " + logfile::printable(learned.error()));
    }
    return flags;
}

void choose_the_gateway(const flags::Flags& flags) {
    const auto value = flags.get("FStringAppApiHost");
    const auto named = value ? flags::text_of(*value) : std::nullopt;
    // A missing flag, or one that gives no text, means the default gateway. A text that is blank
    // after trimming is kept, and means going straight to each service.
    const std::string_view gateway = base::trim(named.value_or(flaghost::kDefaultGateway));
    flaghost::SiteRequests::shared().go_through(gateway);
    logfile::report(Level::Info, gateway.empty()
                                     ? "app api: straight to each service"
                                     : fmt::format("app api: through {}.{}", logfile::printable(gateway),
                                                   base::kSiteDomain));
}

}  // namespace

Game new_game(const Launch& launch, const std::optional<base::Path>& place_file, bool with_core_gui,
              Game::Clock::time_point now) {
    Game game{.resolver = resolver_for(launch.folder), .tree = script::runtime::share({})};
    if (place_file) open_the_place(game, *place_file);
    // A place that loads but has no solids gets the demo scene as well, though its own tree stays
    // in use.
    if (game.stage.scene.solids.empty()) game.stage.show_place(demo_scene());
    game.cameras.free.frame(game.stage.scene.bounds());

    const auto flags = flags_of_the_site(launch.site_base());
    choose_the_gateway(*flags);
    logfile::report(Level::Info, fmt::format("flags: {} known", flags->count()));
    // game.core stays empty here, so Game::simulate will do nothing.
    if (!with_core_gui) return game;

    const auto runtime = script::runtime::Runtime::from_shared(game.tree);
    // The host is set before start_core, so that scripts find it from their first line. It holds
    // the book of the present voice; a voice that takes that one's place must be given the same
    // book through share.
    runtime->set_host(std::make_shared<flaghost::FlagHost>(flags, game.voice.book(),
                                                           launch.wanted ? launch.wanted->ticket : ""));
    game.core = start_core(runtime, launch.folder, launch.wanted_coregui(), launch.arguments, now);
    return game;
}

}  // namespace client
