#pragma once

#include <lua.h>

#include "script/binding/state.h"

namespace script {

class Table;

/// A script state as seen from one of its threads: the calling thread inside a native function, the main
/// thread from `Vm::context`. As a parameter of a native function it takes no argument.
class Context {
public:
    explicit Context(lua_State* thread) : thread_(thread) {}

    lua_State* thread() const { return thread_; }
    binding::State& state() const { return binding::State::of(thread_); }
    scheduler::Scheduler& scheduler() const { return state().scheduler(); }

    /// The place's runtime. Only a state that was built on one has functions that ask.
    runtime::Runtime& runtime() const { return *state().runtime(); }

    /// The state's global table.
    Table globals() const;

    /// The state's registry, where the engine keeps what belongs to one state under names like "zq7_invokes".
    Table registry() const;

    /// The table that the registry holds under that name, made empty at its first use.
    Table registry_table(const char* name) const;

    /// Whether the state was made to run on the client: false in the server role's state, and in a state
    /// made without a role.
    bool is_client() const { return state().is_client(); }

private:
    lua_State* thread_;
};

}  // namespace script
