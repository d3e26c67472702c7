#pragma once

#include <cstddef>
#include <string_view>

#include "base/files.h"
#include "script/core/runtime.h"

/// Turns Lua files of the content folder into instances. Their sources, and no others near them, count as the
/// client's own. A file that cannot be read is passed over.
namespace client::coregui {

/// Makes the file the instance's Source.
void give_source(script::runtime::Runtime& runtime, dod::Id script, const base::Path& file);

/// Plants every Lua file below the folder as a ModuleScript, in Folders as on disk. Answers how many.
std::size_t plant_modules(script::runtime::Runtime& runtime, dod::Id parent, const base::Path& folder);

/// Plants one entry of a folder by its stem: a Lua file as a ModuleScript, a folder with `plant_lua_tree`.
void plant_entry(script::runtime::Runtime& runtime, dod::Id parent, const base::Path& entry);

/// Plants the folder's entries in a Folder of that name.
void plant_lua_tree(script::runtime::Runtime& runtime, dod::Id parent, const base::Path& folder,
                    std::string_view name);

/// Plants the staged packages, if there are any, in the DataModel's CorePackages. Answers how many modules.
std::size_t plant_packages(script::runtime::Runtime& runtime, const base::Path& content);

}  // namespace client::coregui
