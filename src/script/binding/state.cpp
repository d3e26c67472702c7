#include "script/binding/state.h"

#include <lualib.h>

#include "base/fatal.h"

namespace script::binding {

static_assert(kTagCount <= LUA_UTAG_LIMIT);

void MemberTable::add(const char* name, Member member) {
    const auto slot = static_cast<std::size_t>(atoms::declare(name));
    if (slot >= members_.size()) members_.resize(slot + 1);
    const Member& old = members_[slot];
    if (old.field == nullptr && old.method == LUA_REFNIL) names_.push_back(name);
    members_[slot] = member;
}

State::State(runtime::Runtime* runtime, scheduler::Scheduler& scheduler, bool is_client)
    : main_(luaL_newstate()), runtime_(runtime), scheduler_(scheduler), is_client_(is_client) {
    if (main_ == nullptr) base::fatal("no memory for a script state");
    lua_callbacks(main_)->userdata = this;
    lua_callbacks(main_)->useratom = atoms::of_key;
    spare_ = lua_newthread(main_);
    lua_ref(main_, -1);
    lua_pop(main_, 1);
}

State::~State() {
    lua_close(main_);
}

int State::duplicate(int slot) {
    lua_getref(spare_, slot);
    const int copy = lua_ref(spare_, -1);
    lua_pop(spare_, 1);
    return copy;
}

void State::release(int slot) {
    if (finalizing_) {
        orphans_.push_back(slot);
    } else {
        lua_unref(main_, slot);
    }
}

void State::release_orphans() {
    for (const int slot : orphans_) lua_unref(main_, slot);
    orphans_.clear();
}

}  // namespace script::binding
