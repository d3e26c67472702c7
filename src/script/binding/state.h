#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include <lua.h>

#include "script/binding/atoms.h"
#include "script/binding/tags.h"

namespace script::runtime {
class Runtime;
}
namespace script::scheduler {
class Scheduler;
}

namespace script::binding {

/// Pushes a field of the record.
using FieldReader = int (*)(lua_State* thread, const void* record);

/// The fields and methods of one userdata type, by the atom of their name.
class MemberTable {
public:
    /// A field, or a method by its registry slot, or neither.
    struct Member {
        FieldReader field = nullptr;
        int method = LUA_REFNIL;
        /// What the client's own chunks get in place of `method`, if anything.
        int client_method = LUA_REFNIL;
    };

    /// The member of that name; an empty one if there is none.
    Member find(atoms::Atom atom) const {
        const auto slot = static_cast<std::size_t>(atom);
        return slot < members_.size() ? members_[slot] : Member{};
    }

    /// Adds a member, or replaces the one of that name.
    void add(const char* name, Member member);

    /// The names of the members, in the order in which they were first added.
    const std::vector<const char*>& names() const { return names_; }

    /// Answers the keys that name no member; null if they read as nil.
    lua_CFunction other_keys = nullptr;

private:
    std::vector<Member> members_;
    std::vector<const char*> names_;
};

/// Owns one Luau state, and holds what native code must find from any of its threads.
class State {
public:
    /// A state without libraries, which tells its scripts that it runs on the client or not. The runtime may
    /// be null; both must outlive the state.
    State(runtime::Runtime* runtime, scheduler::Scheduler& scheduler, bool is_client = false);
    ~State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    /// The state that a thread belongs to.
    static State& of(lua_State* thread) { return *static_cast<State*>(lua_callbacks(thread)->userdata); }

    lua_State* main() const { return main_; }
    runtime::Runtime* runtime() const { return runtime_; }
    scheduler::Scheduler& scheduler() const { return scheduler_; }
    MemberTable& members(Tag tag) { return members_[static_cast<std::size_t>(tag)]; }

    /// As the state was made.
    bool is_client() const { return is_client_; }

    /// A thread that never runs a script, and whose globals stay the read-only table below the sandbox.
    lua_State* spare() const { return spare_; }

    /// A copy of a function's name that lives as long as the state.
    const char* keep_name(std::string name) { return names_.emplace_back(std::move(name)).c_str(); }

    /// A second registry slot for the value in `slot`.
    int duplicate(int slot);

    /// Frees a registry slot.
    void release(int slot);

    /// Destroys the record of a collected userdata. The collector must not be re-entered, so the slots that
    /// the record holds stay taken until `release_orphans`.
    template <class T>
    static void finalize(lua_State* thread, void* record) {
        State& state = of(thread);
        state.finalizing_ = true;
        static_cast<T*>(record)->~T();
        state.finalizing_ = false;
    }

    /// Frees the registry slots that collected userdata held.
    void release_orphans();

private:
    lua_State* main_;
    lua_State* spare_ = nullptr;
    runtime::Runtime* runtime_;
    scheduler::Scheduler& scheduler_;
    std::array<MemberTable, kTagCount> members_;
    std::deque<std::string> names_;
    std::vector<int> orphans_;
    bool finalizing_ = false;
    const bool is_client_;
};

}  // namespace script::binding
