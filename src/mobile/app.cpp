#include "mobile/app.h"

#include <algorithm>
#include <utility>

#include "base/utf8.h"

namespace mobile::app {
namespace {

using base::Path;

struct Starter {
    std::string_view name;
    std::string_view path;
};

constexpr Starter kStarters[] = {
    {"Mobile", "Mobile/MobileStarterScript.lua"},
    {"MobileMaster", "Mobile/MobileMaster.lua"},
    {"LuaApp", "Mobile/LuaAppStarterScript.lua"},
    {"Shell", "AppShell/XStarterScript.lua"},
};

std::optional<Path> if_folder(Path path) {
    return base::is_folder(path) ? std::optional(std::move(path)) : std::nullopt;
}

/// The file's path below the folder; all of it for a file elsewhere.
Path below(const Path& folder, const Path& file) {
    Path relative = file.lexically_relative(folder);
    return relative.empty() || *relative.begin() == ".." ? file : relative;
}

}  // namespace

std::optional<Path> root_in(const Path& content) {
    return if_folder(content / "internal");
}

std::optional<Path> packages_in(const Path& content) {
    return if_folder(content / "LuaPackages");
}

std::vector<Path> scripts_under(const Path& folder) {
    std::vector<Path> scripts;
    for (std::vector<Path> folders{folder}; !folders.empty();) {
        std::vector<Path> entries = base::list_folder(folders.back());
        folders.pop_back();
        for (Path& entry : entries) {
            if (base::is_folder(entry)) {
                folders.push_back(std::move(entry));
            } else if (entry.extension() == ".lua") {
                scripts.push_back(std::move(entry));
            }
        }
    }
    std::ranges::sort(scripts);
    return scripts;
}

bool is_a_test(const Path& folder, const Path& file) {
    const Path relative = below(folder, file);
    return file.filename().native().ends_with(".spec.lua") ||
           std::find(relative.begin(), relative.end(), "Tests") != relative.end();
}

std::vector<Path> shipped_scripts_under(const Path& folder) {
    std::vector<Path> scripts = scripts_under(folder);
    std::erase_if(scripts, [&](const Path& file) { return is_a_test(folder, file); });
    return scripts;
}

std::string name_of(const Path& folder, const Path& file) {
    std::string name = base::utf8::lossy(below(folder, file).replace_extension().native());
    std::ranges::replace(name, '\\', '/');
    return name;
}

Found survey(const Path& root) {
    Found found;
    found.scripts = shipped_scripts_under(root).size();
    for (const auto& [name, path] : kStarters) {
        (base::is_file(root / path) ? found.present : found.missing).push_back(name);
    }
    return found;
}

}  // namespace mobile::app
