#pragma once

#include <string_view>

#include "script/binding/table.h"
#include "script/vm/compile.h"

/// What chunks run in: the trimmed libraries, the read-only globals, and an environment for each script.
namespace script::vm {

/// Opens the standard libraries, less everything that reaches files, loads code or changes environments.
void open_libraries(Context context, bool keep_debug);

/// Freezes the globals and their tables, and gives the main thread a writable table above them.
void seal(Context context);

/// A new table for one script's own globals, above those of the sealed state.
Table new_environment(Context context);

/// Makes a function of the chunk without running it. Errors and tracebacks show `name`.
VmResult<Function> load(Context context, std::string_view name, const Bytecode& chunk,
                        const Table& environment);

/// Whether the nearest script function on the thread's stack, the prelude aside, is of `Origin::Client`.
bool called_by_client_code(Context context);

/// Whether a function of `Origin::Client` called the running native function, with nothing in between.
bool called_straight_from_client_code(Context context);

}  // namespace script::vm
