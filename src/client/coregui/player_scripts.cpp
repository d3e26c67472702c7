/*
 * Starts the scripts that belong to the player rather than to the place's GUI.
 * `start_player_scripts` grafts the stock models into PlayerScripts and launches the scripts found
 * in each, while `start_character_scripts` gathers those in the character that still await a
 * launch. Both collect failures as `Problems`, so that one bad script does not hold up the others.
 */
#include "client/coregui/player_scripts.h"

#include <fmt/format.h>

#include "client/coregui/launch.h"
#include "dod/place_file.h"
#include "script/character/model.h"

namespace client::coregui {
namespace {

using dod::Id;
using dod::dom::Dom;
using script::runtime::Runtime;
using script::vm::Vm;

struct StockScript {
    std::string_view name;
    std::string_view file;
};

constexpr StockScript kStockScripts[] = {
    {"ControlScript", "characterControlScript.dodmx"},
    {"CameraScript", "characterCameraScript.dodmx"},
};

/// Copies the model's roots into the folder and answers the first. A missing file is no problem.
std::optional<Id> install(Runtime& runtime, Id folder, const base::Path& content, const StockScript& stock,
                          Problems& problems) {
    const base::Bytes file = TRY_OR(std::nullopt, base::read_file(content / "fonts" / stock.file));
    const base::Result<Dom, dod::Error> model = dod::from_bytes(file);
    // Unlike a missing file, one that cannot be parsed is reported.
    if (!model) {
        problems.push_back({std::string(stock.name), model.error().text()});
        return std::nullopt;
    }
    const std::vector<Id> roots = script::character::graft(runtime.dom(), *model, folder);
    if (roots.empty()) return std::nullopt;
    for (const Id root : roots) runtime.mark_own_sources(root);
    // The first root takes the stock name whatever the file calls it, because
    // `start_player_scripts` looks for that name to tell whether the script is already there.
    runtime.dom().set(roots.front(), "Name"_name, stock.name);
    return roots.front();
}

}  // namespace

std::optional<Id> player_scripts_of(const Runtime& runtime) {
    std::optional<Id> player = runtime.local_player();
    if (!player) player = runtime.dom().find_class("Player"_name);
    return player ? runtime.dom().find_child(*player, "PlayerScripts") : std::nullopt;
}

Problems start_player_scripts(const Vm& vm, const base::Path& content) {
    Runtime& runtime = vm.context().runtime();
    const Dom& dom = runtime.dom();
    const Id folder = TRY_OR({}, player_scripts_of(runtime));
    Problems problems;
    for (const StockScript& stock : kStockScripts) {
        // This makes a repeated call harmless, and lets a script of the same name that is already
        // in the folder take the place of the stock one.
        if (dom.find_child(folder, stock.name)) continue;
        const std::optional<Id> top = install(runtime, folder, content, stock, problems);
        // The walk begins with the top instance itself, which may be a script. If `install`
        // answered nothing, the body never runs and `*top` is not read.
        for (std::optional<Id> id = top; id; id = dom.next_below(*top, *id)) {
            if (!is_script(dom.get(*id))) continue;
            launch(vm, *id, fmt::format("{}/{}", stock.name, dom.name(*id)), problems);
        }
    }
    return problems;
}

Problems start_character_scripts(const Vm& vm, Id character) {
    const Dom& dom = vm.context().runtime().dom();
    std::vector<Id> waiting;
    // The step is taken inside the condition, so the character itself is not tested, only what
    // lies below it.
    for (std::optional<Id> id = character; (id = dom.next_below(character, *id));) {
        if (is_script(dom.get(*id)) && awaits_launch(dom.get(*id))) waiting.push_back(*id);
    }
    Problems problems;
    launch_once(vm, waiting, problems);
    return problems;
}

}  // namespace client::coregui
