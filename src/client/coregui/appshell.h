#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"
#include "client/coregui/problem.h"
#include "dod/payloads.h"
#include "script/vm/error.h"

namespace script::runtime {
class Runtime;
}

/// Brings the staged Lua app and its packages from the content folder into a runtime, as the client's own
/// code. Tests among the files are left out, and a file that is not UTF-8 counts as unreadable.
namespace client::appshell {

/// What came of compiling a folder.
struct Built {
    Problems problems;
    std::size_t compiled = 0;
    /// The size of all the bytecode.
    std::size_t bytes = 0;
};

/// The text of a script's file.
std::optional<std::string> read_source(const base::Path& file);

/// Compiles every script below the folder, only to see whether it does.
Built build(const base::Path& folder);

/// Mirrors the folder below `parent` as Folders and ModuleScripts, and answers how many modules it made.
/// Where a name is taken, what is there stays.
std::size_t plant(script::runtime::Runtime& runtime, dod::Id parent, const base::Path& folder);

/// Plants the "Modules" folder of each of the app's areas, in name order, into the one parent.
std::size_t plant_areas(script::runtime::Runtime& runtime, dod::Id parent, const base::Path& app);

/// Registers each script that compiles under its file's stem, and answers how many. Of two with one stem, the
/// later in path order stays.
std::size_t register_scripts(script::runtime::Runtime& runtime, const base::Path& folder);

/// How a staged script's failure is reported.
std::string failure_text(std::string_view script, const script::vm::VmError& error);

}  // namespace client::appshell
