#pragma once

#include "script/bridge/handle.h"

namespace script::bridge {

/// The `__newindex` of instances: checks, converts, stores and announces. A failure changes nothing. Like
/// `look_up`, it reads its own arguments rather than going through the adapter: the commonest write, a
/// number onto a stored float, is served first, and all else goes through the adapter's conversions.
int assign(lua_State* thread);

}  // namespace script::bridge
