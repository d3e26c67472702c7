#pragma once

#include "script/bridge/handle.h"

namespace script::bridge {

/// The `__index` of instances. The first to know the key answers: a registered method, a computed member, an
/// event, a stored property, its default, a child by name or class, another spelling, a stub of the API. Else
/// nil. An event of the class, or a method it lists that the registered body does not serve, comes before the
/// registered method of that name.
int look_up(lua_State* thread);

/// Registers the functions that stand in for listed methods without a body.
void install_stubs(Context context);

}  // namespace script::bridge
