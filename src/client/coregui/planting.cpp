/*
 * Plants Lua files in the instance tree, with `store_source` as the one place where a source is
 * written and marked as the client's own. `plant_modules` takes a flat list of files and rebuilds
 * the folders from their names, while `plant_entry` and `plant_lua_tree` call each other to
 * descend the disk level by level.
 */
#include "client/coregui/planting.h"

#include "base/utf8.h"
#include "client/coregui/appshell.h"
#include "client/coregui/corescripts.h"
#include "client/coregui/tree.h"
#include "mobile/app.h"

namespace client::coregui {
namespace {

using dod::Id;
using script::runtime::Runtime;

void store_source(Runtime& runtime, Id script, std::string_view text) {
    runtime.dom().set(script, "Source"_name, dod::types::Variant::shared_text(text));
    // The mark is given to the value read back from the instance, so it has to follow the `set`.
    runtime.mark_own_source(*runtime.dom().get(script).get("Source"_name));
}

}  // namespace

void give_source(Runtime& runtime, Id script, const base::Path& file) {
    if (const auto text = appshell::read_source(file)) store_source(runtime, script, *text);
}

std::size_t plant_modules(Runtime& runtime, Id parent, const base::Path& folder) {
    std::size_t planted = 0;
    for (const base::Path& file : corescripts::find_under(folder)) {
        const auto text = appshell::read_source(file);
        // Checked before the folders are planted, so an unreadable file causes none and is not
        // counted.
        if (!text) continue;
        const std::string name = mobile::app::name_of(folder, file);
        const std::vector<std::string_view> pieces = base::split(name, '/');
        Id at = parent;
        // The name `ui/menu/Main` leads through the Folders ui and menu to a ModuleScript called
        // Main. A name without a slash skips the loop and lands right under `parent`.
        for (const std::string_view piece : std::span(pieces).first(pieces.size() - 1)) {
            at = child(runtime.dom(), at, "Folder"_name, piece);
        }
        store_source(runtime, child(runtime.dom(), at, "ModuleScript"_name, pieces.back()), *text);
        ++planted;
    }
    return planted;
}

void plant_entry(Runtime& runtime, Id parent, const base::Path& entry) {
    const std::string stem = entry.stem();
    // A folder whose name is not valid UTF-8 is dropped with everything below it.
    if (!base::utf8::is_valid(stem)) return;
    // Tested before the extension, so a folder called `x.lua` still becomes a Folder.
    if (base::is_folder(entry)) return plant_lua_tree(runtime, parent, entry, stem);
    if (entry.extension() != ".lua") return;
    if (const auto text = appshell::read_source(entry)) {
        store_source(runtime, child(runtime.dom(), parent, "ModuleScript"_name, stem), *text);
    }
}

void plant_lua_tree(Runtime& runtime, Id parent, const base::Path& folder, std::string_view name) {
    const Id target = child(runtime.dom(), parent, "Folder"_name, name);
    for (const base::Path& entry : base::list_folder(folder)) plant_entry(runtime, target, entry);
}

std::size_t plant_packages(Runtime& runtime, const base::Path& content) {
    const base::Path packages = TRY_OR(0, mobile::app::packages_in(content));
    return appshell::plant(runtime, service(runtime.dom(), "Folder"_name, "CorePackages"), packages);
}

}  // namespace client::coregui
