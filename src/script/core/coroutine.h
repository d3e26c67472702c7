#pragma once

#include <expected>
#include <string>
#include <utility>

#include "script/binding/ref.h"

namespace script {

/// A kept script thread.
class Coroutine {
public:
    /// A new one that will run the function.
    Coroutine(Context context, const Function& body);

    /// The thread of the context itself.
    static Coroutine running(Context context);

    /// Tells threads apart.
    lua_State* thread() const { return thread_; }

    /// The state that it lives in.
    binding::State& state() const { return ref_.state(); }

    /// Whether it has yielded or not yet started.
    bool is_resumable() const;

    /// Runs a resumable coroutine until it yields or ends. A failure is its error's text with the traceback.
    template <class... Types>
    std::expected<void, std::string> resume(Context caller, const Types&... arguments) const {
        return run(caller, binding::push_all(caller.thread(), arguments...));
    }

    int push_to(lua_State* thread) const { return ref_.push_to(thread); }

private:
    Coroutine(lua_State* thread, Ref ref) : thread_(thread), ref_(std::move(ref)) {}

    /// Takes the arguments from the top of the caller's stack.
    std::expected<void, std::string> run(Context caller, int arguments) const;

    lua_State* thread_;
    Ref ref_;
};

}  // namespace script
