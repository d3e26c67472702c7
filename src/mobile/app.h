#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"

/// Where the staged Lua app lies in the content folder, and which of its files count.
namespace mobile::app {

/// What an app folder holds.
struct Found {
    /// The names of the starter scripts that are there.
    std::vector<std::string_view> present;
    /// The names of those that are not.
    std::vector<std::string_view> missing;
    /// The number of Lua files that are no tests.
    std::size_t scripts = 0;
};

/// The app's folder, "internal", if the content folder has one.
std::optional<base::Path> root_in(const base::Path& content);

/// The packages' folder, "LuaPackages", if the content folder has one.
std::optional<base::Path> packages_in(const base::Path& content);

/// Every ".lua" file at any depth, sorted component by component. What cannot be read is left out.
std::vector<base::Path> scripts_under(const base::Path& folder);

/// Whether the file ends in ".spec.lua" or lies in a folder "Tests" below `folder`.
bool is_a_test(const base::Path& folder, const base::Path& file);

/// `scripts_under` without the tests.
std::vector<base::Path> shipped_scripts_under(const base::Path& folder);

/// The file's path below `folder` without its extension, such as "UI/Home".
std::string name_of(const base::Path& folder, const base::Path& file);

/// Counts the app's scripts and looks for each of its starters.
Found survey(const base::Path& root);

}  // namespace mobile::app
