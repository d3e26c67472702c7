#include "script/binding/push.h"

namespace script::binding {

void reserve(lua_State* thread, std::size_t count) {
    constexpr int kTemporaries = 8;
    lua_rawcheckstack(thread, static_cast<int>(count) + kTemporaries);
}

}  // namespace script::binding
