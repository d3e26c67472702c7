/*
 * Brings Lua files from disk into a runtime, or only checks that they compile. The file lists come
 * from `shipped_scripts_under` and the text from `read_source`, so all the paths through here
 * agree on which files count and what is readable. `build` reports an unreadable or uncompilable
 * file as a problem, while `plant` and `register_scripts` pass over it and show it only by a lower
 * count.
 */
#include "client/coregui/appshell.h"

#include <optional>
#include <span>

#include "base/text.h"
#include "base/utf8.h"
#include "mobile/app.h"
#include "script/core/runtime.h"
#include "script/core/tree.h"
#include "script/vm/compile.h"

namespace client::appshell {
namespace {

using base::Path;
using script::runtime::Runtime;

/// False when the module's name is taken.
bool plant_module(Runtime& runtime, dod::Id parent, std::string_view path, std::string_view source) {
    dod::dom::Dom& dom = runtime.dom();
    const std::vector<std::string_view> names = base::split(path, '/');
    // All names but the last are folders: "a/b/C" finds or makes a, then b inside it, and leaves C
    // for the module.
    for (const std::string_view folder : std::span(names).first(names.size() - 1)) {
        parent = script::tree::ensure_child(dom, parent, "Folder"_name, folder);
    }
    // The folders above are already made by now, and they stay even when the module is refused.
    if (dom.find_child(parent, names.back())) return false;
    const dod::Id module = script::tree::insert_named(dom, "ModuleScript"_name, names.back(), parent);
    dom.set(module, "Source"_name, source);
    runtime.mark_own_sources(module);
    return true;
}

}  // namespace

std::optional<std::string> read_source(const Path& file) {
    // A failed read and invalid UTF-8 give the same empty answer, so callers cannot tell them
    // apart.
    const base::Bytes bytes = TRY_OR(std::nullopt, base::read_file(file));
    if (!base::utf8::is_valid(base::as_text(bytes))) return std::nullopt;
    return std::string(base::as_text(bytes));
}

Built build(const Path& folder) {
    Built built;
    for (const Path& file : mobile::app::shipped_scripts_under(folder)) {
        const std::optional<std::string> source = read_source(file);
        if (!source) {
            built.problems.emplace_back(mobile::app::name_of(folder, file), "could not be read");
        } else if (const auto chunk = script::compile(*source)) {
            ++built.compiled;
            built.bytes += chunk->bytes().size();
        } else {
            built.problems.emplace_back(mobile::app::name_of(folder, file), chunk.error().text);
        }
    }
    return built;
}

std::size_t plant(Runtime& runtime, dod::Id parent, const Path& folder) {
    std::size_t planted = 0;
    for (const Path& file : mobile::app::shipped_scripts_under(folder)) {
        const std::optional<std::string> source = read_source(file);
        if (source && plant_module(runtime, parent, mobile::app::name_of(folder, file), *source)) ++planted;
    }
    return planted;
}

std::size_t plant_areas(Runtime& runtime, dod::Id parent, const Path& app) {
    std::size_t planted = 0;
    // The areas share one parent, so when two hold a module of the same path, the first one
    // planted keeps the name.
    for (const Path& area : base::list_folder(app)) planted += plant(runtime, parent, area / "Modules");
    return planted;
}

std::size_t register_scripts(Runtime& runtime, const Path& folder) {
    std::size_t registered = 0;
    for (const Path& file : mobile::app::shipped_scripts_under(folder)) {
        std::string stem = file.stem();
        const std::optional<std::string> source = read_source(file);
        // The stem becomes the script's name, so it has to be valid UTF-8 just like the source.
        if (!source || !base::utf8::is_valid(stem)) continue;
        if (auto chunk = script::compile_with_debug(*source, script::Origin::Client)) {
            runtime.add_script(std::move(stem), *std::move(chunk));
            ++registered;
        }
    }
    return registered;
}

std::string failure_text(std::string_view script, const script::vm::VmError& error) {
    return std::string(script) + ": " + error.text;
}

}  // namespace client::appshell
