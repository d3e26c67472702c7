#include "script/binding/ref.h"

namespace script {

Values Values::pop(lua_State* thread, int count) {
    const int base = lua_gettop(thread) - count;
    Values values;
    values.refs.reserve(static_cast<std::size_t>(count));
    for (int offset = 1; offset <= count; ++offset) values.refs.emplace_back(Value(thread, base + offset));
    lua_settop(thread, base);
    return values;
}

int Values::push_to(lua_State* thread) const {
    binding::reserve(thread, refs.size());
    for (const Ref& ref : refs) ref.push_to(thread);
    return static_cast<int>(refs.size());
}

}  // namespace script
