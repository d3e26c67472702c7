#pragma once

#include "script/bridge/handle.h"

namespace script::bridge {

/// The `__newindex` of instances: checks, converts, stores and announces. A failure changes nothing.
int assign(lua_State* thread);

}  // namespace script::bridge
