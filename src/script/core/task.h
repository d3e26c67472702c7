#pragma once

#include "script/binding/context.h"
#include "script/vm/error.h"

namespace script::scheduler {

/// Gives a state `print`, `warn` and the natives behind waiting, then runs the prelude that builds on them.
vm::VmResult<> install(Context context);

}  // namespace script::scheduler
