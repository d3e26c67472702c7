/*
 * Turns a folder of Luau sources into the files that the client loads. Some scripts are wrapped
 * into a model of one LocalScript, and the rest are copied under new names. The folders are listed
 * while the recipes are collected, but each source is read only when its recipe runs.
 */
#include <string_view>

#include "base/fatal.h"
#include "dod/binary/writer.h"
#include "dod/place_file.h"
#include "recipes.h"

namespace content {
namespace {

/// A model of one LocalScript from the folder "models".
struct ScriptModel {
    // The name of the file to make; its ending also picks the format.
    std::string_view file;
    // Both the name of the source, without its ending, and the name of the LocalScript.
    std::string_view script;
};

constexpr ScriptModel kScriptModels[] = {
    {"characterControlScript.dodmx", "ControlScript"}, {"characterCameraScript.dodmx", "CameraScript"},
    {"humanoidAnimateLocalKeyframe2.dodm", "Animate"}, {"humanoidAnimateR15.dodm", "Animate"},
    {"humanoidSoundNewLocal.dodmx", "Sound"},          {"humanoidHealthRegenScript.dodm", "Health"},
};

base::Bytes read(const base::Path& file) {
    auto content = base::read_file(file);
    if (!content) base::fatal(file.string() + ": " + content.error().text());
    return std::move(*content);
}

base::Bytes wrap(const ScriptModel& model, const base::Path& sources) {
    dod::dom::Dom dom;
    // `concat` adds no separator, so this gives "models/Sound.luau"; another `/` would look for a
    // folder.
    const base::Bytes source = read((sources / "models" / model.script).concat(".luau"));
    dom.set(dom.insert("LocalScript"_name, model.script), "Source"_name,
            dod::types::ProtectedString{std::string(base::as_text(source))});
    return model.file.ends_with(".dodmx") ? dod::to_xml_bytes(dom) : dod::binary::to_bytes(dom).value();
}

/// The client looks for files that end in ".lua".
void add_copies(Recipes& recipes, const base::Path& from, const base::Path& to) {
    for (const base::Path& entry : base::list_folder(from)) {
        base::Path copy = to / entry.filename();
        if (base::is_folder(entry)) {
            add_copies(recipes, entry, copy);
        } else if (entry.extension() == ".luau") {
            // `entry` is captured by value, as the loop's variable is gone when the recipe runs.
            // Files with other endings are skipped.
            recipes.push_back({copy.replace_extension(".lua"), [entry] { return read(entry); }});
        }
    }
}

}  // namespace

void add_scripts(Recipes& recipes, const base::Path& sources) {
    for (const ScriptModel& model : kScriptModels) {
        recipes.push_back(
            {base::Path("content/fonts") / model.file, [&model, sources] { return wrap(model, sources); }});
    }
    add_copies(recipes, sources / "core", "content/scripts");
    add_copies(recipes, sources / "core", "content/scripts2020");
    add_copies(recipes, sources / "app", "content/internal/Mobile");
    // Shares its target with "app/Modules", so file names in the two must differ, or two recipes
    // would write one path in no fixed order.
    add_copies(recipes, sources / "core/Modules", "content/internal/Mobile/Modules");
}

}  // namespace content
