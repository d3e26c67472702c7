#include "script/binding/context.h"

#include "script/binding/table.h"

namespace script {

Table Context::globals() const {
    return {*this, Ref(Value(thread_, LUA_GLOBALSINDEX))};
}

Table Context::registry() const {
    binding::reserve(thread_, 1);
    lua_pushvalue(thread_, LUA_REGISTRYINDEX);
    return {*this, Ref::pop(thread_)};
}

Table Context::registry_table(const char* name) const {
    binding::reserve(thread_, 2);
    if (lua_rawgetfield(thread_, LUA_REGISTRYINDEX, name) != LUA_TTABLE) {
        lua_pop(thread_, 1);
        lua_newtable(thread_);
        lua_pushvalue(thread_, -1);
        lua_rawsetfield(thread_, LUA_REGISTRYINDEX, name);
    }
    return {*this, Ref::pop(thread_)};
}

}  // namespace script
