#pragma once

#include "script/bridge/handle.h"

namespace script::bridge {

/// The `__newindex` of instances: checks, converts, stores and announces. A failure changes nothing. It is
/// the one method of instances that reads its own arguments: the commonest write, a number onto a stored
/// float, is served before the adapter, and all else goes through it.
int assign(lua_State* thread);

}  // namespace script::bridge
