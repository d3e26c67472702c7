/*
 * Creates Lua threads, holds them by a reference so that they aren't collected, and resumes them
 * with arguments from a caller's stack.
 */
#include "script/core/coroutine.h"

namespace script {

Coroutine::Coroutine(Context context, const Function& body) {
    binding::reserve(context.thread(), 1);
    thread_ = lua_newthread(context.thread());
    ref_ = Ref::pop(context.thread());
    // The first resume starts the function that it finds on the thread's own stack.
    body.push_to(thread_);
}

Coroutine Coroutine::running(Context context) {
    lua_pushthread(context.thread());
    return {context.thread(), Ref::pop(context.thread())};
}

bool Coroutine::is_resumable() const {
    return lua_costatus(state().main(), thread_) == LUA_COSUS;
}

std::expected<void, std::string> Coroutine::run(Context caller, int arguments) const {
    lua_rawcheckstack(thread_, arguments);
    lua_xmove(caller.thread(), thread_, arguments);
    // Naming the caller makes nested resumes count towards the VM's limit of C calls.
    const int status = lua_resume(thread_, caller.thread(), arguments);
    if (status == LUA_OK || status == LUA_YIELD) {
        // Yielded or returned values are dropped, so they can't mix with the next resume's
        // arguments.
        lua_settop(thread_, 0);
        return {};
    }
    // The error value lies on top of the failed thread.
    lua_xmove(thread_, caller.thread(), 1);
    return std::unexpected(binding::pop_error_text(caller.thread(), thread_));
}

}  // namespace script
