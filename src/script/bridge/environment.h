#pragma once

#include <string_view>

#include "script/bridge/handle.h"
#include "script/vm/compile.h"

namespace script::bridge {

/// Loads a chunk as the script `script`, with globals of its own. Its `script` global has the identity and
/// flag of `like`.
vm::VmResult<Function> chunk(Context context, const Handle& like, std::string_view name,
                             const Bytecode& bytecode, dod::Id script);

/// Sets the globals through which `require` loads ModuleScripts.
void install_module_loader(Context context);

}  // namespace script::bridge
