#pragma once

#include <lua.h>

namespace script::vm::wide {

/// The table library's functions for positions that an int does not hold, which the library would read
/// saturated, as other keys. Each answers as the library does for the keys that it was given, or returns -1
/// and leaves the stack alone when every position is an int, for the library to answer.
int insert(lua_State* thread);
int unpack(lua_State* thread);
int concat(lua_State* thread);
int find(lua_State* thread);
int move(lua_State* thread);

}  // namespace script::vm::wide
