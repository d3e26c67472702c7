/*
 * Spawns a player's character from the place's own StarterCharacter or from a stock model file.
 * `load` settles every reason to refuse first, then creates the model without a parent, adds
 * scripts, and lets `hand_over` name it, joint it and put it into the workspace. Parsed stock
 * files are shared by later loads on the same thread, and each character is grafted from them as a
 * new copy. The place's starter scripts decide by name which stock scripts are left out.
 */
#include "script/character/spawn.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "base/print.h"
#include "dod/place_file.h"
#include "script/character/model.h"
#include "script/character/rig.h"
#include "script/core/runtime.h"
#include "script/core/tree.h"
#include "script/reflection/classes.h"

namespace script::character {
namespace {

using dod::Id;
using dod::dom::Dom;
using enum Refused::Kind;

constexpr std::string_view kClassicModel = "character3.dodm";
constexpr std::string_view kR15Model = "characterR15.dodm";

std::optional<Id> in_starter_player(const Dom& dom, std::string_view name) {
    const Id game = TRY_OR(std::nullopt, dom.find_class("DataModel"_name));
    const Id starter_player = TRY_OR(std::nullopt, dom.find_child(game, "StarterPlayer"));
    return dom.find_child(starter_player, name);
}

// Wants the exact class, and takes an empty id as no model.
bool is_model(const Dom& dom, std::optional<Id> id) {
    return id && dom.get(*id).class_name == "Model"_name;
}

/// A file of the content folder. Each thread parses one that loads only once, and keeps it for good.
base::Result<const Dom*, dod::Error> stock_file(const base::Path& path) {
    // Map nodes don't move, so the pointers handed out outlast later insertions, but not the
    // thread. A file that fails to load is not stored, so the next call reads it again.
    thread_local std::map<base::Path, Dom> parsed;
    auto found = parsed.find(path);
    if (found == parsed.end()) found = parsed.emplace(path, TRY(dod::load(path))).first;
    return &found->second;
}

base::Result<const Dom*, Refused> read_stock_model(const std::optional<base::Path>& folder,
                                                   std::string_view file) {
    if (!folder) return base::fail(Refused{NoContent});
    const Dom* stock = TRY_OR(base::fail(Refused{Unreadable, file}), stock_file(*folder / file));
    // `load` takes the first root for the whole character, so a file with several roots is
    // refused.
    if (stock->roots().size() != 1 || !is_model(*stock, stock->roots().first())) {
        return base::fail(Refused{NotAModel, file});
    }
    return stock;
}

/// Grafts a file of the content folder, whose scripts are the client's own.
std::vector<Id> graft_stock(runtime::Runtime& runtime, const Dom& stock, std::optional<Id> parent) {
    std::vector<Id> roots = graft(runtime.dom(), stock, parent);
    for (const Id root : roots) runtime.mark_own_sources(root);
    return roots;
}

// The place's scripts go in through `copy_within` and the stock ones through `graft_stock`, so
// only the latter are marked as the client's own.
void add_scripts(runtime::Runtime& runtime, const std::optional<base::Path>& folder, Id model,
                 Wanted wanted) {
    Dom& dom = runtime.dom();
    for (const Id script : starter_scripts(dom)) copy_within(dom, script, model);
    if (!folder) return;
    for (const std::string_view file : extras(dom, wanted)) {
        if (const auto stock = stock_file(*folder / file)) {
            graft_stock(runtime, **stock, model);
        } else {
            // The model already exists by now, so a missing extra is reported and skipped instead
            // of failing the load.
            base::print_error(
                fmt::format("character: {} could not be loaded, {}", file, stock.error().text()));
        }
    }
}

bool has_spawn_location(const Dom& dom, Id workspace) {
    return std::ranges::any_of(dom.of_class("SpawnLocation"_name),
                               [&](Id spawn) { return dom.is_ancestor_of(workspace, spawn); });
}

// The model enters the workspace only after its name and joints are in place. The old character is
// looked up and set aside before the player's Character is overwritten with the new one.
void hand_over(Dom& dom, Id model, Id player, Id workspace) {
    dom.set(model, "Name"_name, dom.name(player));
    dom.set(model, "Archivable"_name, false);
    if (const std::optional<Id> old = character_of(dom, player)) set_aside(dom, *old);
    if (!has_spawn_location(dom, workspace)) face_the_default_way(dom, model);
    rig::build(dom, model);
    dom.reparent(model, workspace);
    dom.set(player, "Character"_name, dod::types::Ref{model});
}

}  // namespace

std::string Refused::text() const {
    // Indexed by `Kind`, so the order must match the enum. Texts that follow a file name start
    // with a space, as in "character3.dodm could not be read"; for the others `file` is empty.
    constexpr std::string_view kTexts[] = {
        "the fonts folder is not installed",  " could not be read",
        " should contain a Character model",  " should contain a humanoid",
        "only a Player can load a character", "there is no Workspace to spawn into",
    };
    return fmt::format("{}{}", file, kTexts[std::to_underlying(kind)]);
}

std::optional<base::Path> fonts_root(const base::Path& base) {
    const base::Path candidates[] = {
        base / "assets/content/fonts",
        base / "content/fonts",
        base / "../content/fonts",
        base / "../assets/content/fonts",
        base / "../../assets/content/fonts",
        base / "../../../assets/content/fonts",
        "assets/content/fonts",
        "content/fonts",
    };
    for (const base::Path& folder : candidates) {
        // The classic model marks the right folder, so a directory that exists without it is
        // passed over. The other stock files are not checked here.
        if (base::is_file(folder / kClassicModel)) return folder;
    }
    return std::nullopt;
}

bool wants_r15(const Dom& dom) {
    const Id starter_player = TRY_OR(false, dom.find_class("StarterPlayer"_name));
    // Any number but 0 means R15; a missing property counts as 0.
    return tree::small_integer(dom.get(starter_player), "HumanoidRigType"_name).value_or(0) != 0;
}

base::Result<Id, Refused> load(runtime::Runtime& runtime, const std::optional<base::Path>& folder, Id player,
                               Wanted wanted) {
    Dom& dom = runtime.dom();
    if (!classes::is_a(dom.get(player).class_name, "Player"_name)) return base::fail(Refused{NotAPlayer});

    // Callers try again every frame, so all that can refuse comes before the first write.
    const std::string_view file = wanted.r15 ? kR15Model : kClassicModel;
    // With a StarterCharacter the stock model is never read, so a place that has one can spawn
    // without the content folder.
    const std::optional<Id> starter = starter_character(dom);
    const Dom* stock = starter ? nullptr : TRY(read_stock_model(folder, file));
    // Exactly one of `stock` and `starter` is set here, which is what allows either to be
    // dereferenced.
    if (!(stock ? has_humanoid(*stock, *stock->roots().first()) : has_humanoid(dom, *starter))) {
        return base::fail(Refused{NoHumanoid, file});
    }
    // This can create the Workspace, which is a write, so it has to be the last of the checks.
    const Id workspace = TRY_OR(base::fail(Refused{NoWorkspace}), workspace_of(dom));

    const Id model =
        stock ? graft_stock(runtime, *stock, std::nullopt).front() : copy_within(dom, *starter, std::nullopt);
    // Scripts are added while the model is still outside the tree, so that it arrives in the
    // workspace complete.
    add_scripts(runtime, folder, model, wanted);
    hand_over(dom, model, player, workspace);
    return model;
}

// A StarterCharacter of another class is ignored, and the stock model is used in its place.
std::optional<Id> starter_character(const Dom& dom) {
    const std::optional<Id> starter = in_starter_player(dom, "StarterCharacter");
    return is_model(dom, starter) ? starter : std::nullopt;
}

// A copied list, empty when the container is missing, so callers can insert into the tree while
// they walk it.
std::vector<Id> starter_scripts(const Dom& dom) {
    return dom.children(TRY_OR({}, in_starter_player(dom, "StarterCharacterScripts"))).to_vector();
}

Overrides overrides(const Dom& dom) {
    const std::vector<Id> scripts = starter_scripts(dom);
    const auto has = [&](std::string_view name) {
        // Only the name is compared, with case, so a child of any class can replace a stock
        // script.
        return std::ranges::any_of(scripts, [&](Id script) { return dom.name(script) == name; });
    };
    return {.sound = has("Sound"), .health = has("Health"), .animate = has("Animate")};
}

// With a child named Animate and `health_script` off, only the sound file is left.
std::vector<std::string_view> extras(const Dom& dom, Wanted wanted) {
    const Overrides replaced = overrides(dom);
    std::vector<std::string_view> files;
    if (!replaced.sound) files.push_back("humanoidSoundNewLocal.dodmx");
    if (!replaced.health && wanted.health_script) files.push_back("humanoidHealthRegenScript.dodm");
    if (!replaced.animate) {
        files.push_back(wanted.r15 ? "humanoidAnimateR15.dodm" : "humanoidAnimateLocalKeyframe2.dodm");
    }
    return files;
}

std::optional<Id> workspace_of(Dom& dom) {
    if (!dom.find_class("Workspace"_name) && !dom.find_class("DataModel"_name)) return std::nullopt;
    return tree::service_by_class(dom, "Workspace"_name);
}

}  // namespace script::character
