#include "script/binding/push.h"

#include <lualib.h>

namespace script::binding {

void reserve(lua_State* thread, std::size_t count) {
    constexpr int kTemporaries = 8;
    if (count > LUAI_MAXCSTACK) luaL_error(thread, "stack overflow (too many values)");
    lua_rawcheckstack(thread, static_cast<int>(count) + kTemporaries);
}

}  // namespace script::binding
