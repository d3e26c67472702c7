#include "script/binding/error.h"

#include <fmt/format.h>
#include <lua.h>
#include <lualib.h>

#include "script/binding/userdata_type.h"

namespace script::binding {
namespace {

/// Endless recursion fails 20,000 calls deep, and the output log keeps a thousand errors.
constexpr std::size_t kMostTracebackLines = 64;

/// What a native function throws into a script.
struct Raised {
    static constexpr Tag kTag = Tag::Error;
    std::string text;
};

std::string_view text_of(const Raised& error) {
    return error.text;
}

constexpr Method kRaisedOperators[] = {
    {"__tostring", bind<text_of>},
};

std::string pop_text(lua_State* thread) {
    std::string text = Value(thread, lua_gettop(thread)).plain_text().value_or("");
    lua_pop(thread, 1);
    return text;
}

std::string traceback(lua_State* thread, lua_State* of) {
    reserve(thread, 1);
    luaL_traceback(thread, of, nullptr, 0);
    std::string lines = pop_text(thread);
    if (lines.ends_with('\n')) lines.pop_back();
    std::size_t count = 0;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (lines[at] == '\n' && ++count == kMostTracebackLines) return lines.substr(0, at) + "\n...";
    }
    return lines;
}

std::string message_of(lua_State* thread, const Error& error) {
    if (error.position() == 0) return error.text();
    const std::string_view function = running_function(thread);
    if (!function.contains('.')) return fmt::format("bad argument #{}: {}", error.position(), error.text());
    if (error.position() > 1) {
        return fmt::format("bad argument #{} to `{}`: {}", error.position(), function, error.text());
    }
    const std::string_view cause =
        lua_gettop(thread) == 0 ? "error converting Lua missing argument to userdata" : kWrongUserdata;
    return fmt::format("bad argument `self` to `{}`: {}", function, cause);
}

int to_text(lua_State* thread) {
    luaL_tolstring(thread, 1, nullptr);
    return 1;
}

/// Runs while the failed frames are still on the stack, so that the traceback shows them.
int add_traceback(lua_State* thread) {
    // A `__tostring` can take this function from the call stack, and call it with anything or nothing.
    lua_settop(thread, 1);
    return push(thread, pop_error_text(thread, thread));
}

}  // namespace

void raise(lua_State* thread, const Error& error) {
    std::string message = message_of(thread, error);
    push(thread, Raised{fmt::format("{}\n{}\n", message, traceback(thread, thread))});
    lua_error(thread);
}

std::string_view running_function(lua_State* thread) {
    lua_Debug frame;
    return lua_getinfo(thread, 0, "n", &frame) != 0 && frame.name != nullptr ? frame.name : "";
}

void define_error_type(lua_State* thread) {
    define_type<Raised>(Context(thread), {.operators = kRaisedOperators});
}

std::string pop_error_text(lua_State* thread, lua_State* origin) {
    const bool has_traceback = record_at<Raised>(thread, -1) != nullptr;
    reserve(thread, 1);
    lua_pushcfunction(thread, to_text, nullptr);
    lua_insert(thread, -2);
    // A `__tostring` that fails leaves its own error in place of the text.
    lua_pcall(thread, 1, 1, 0);
    std::string text = pop_text(thread);
    if (has_traceback) return text;
    const std::string lines = traceback(thread, origin);
    return lines.empty() ? text : fmt::format("{}\n{}", text, lines);
}

std::expected<void, std::string> protected_call(lua_State* thread, int arguments, int results) {
    const int handler = lua_gettop(thread) - arguments;
    reserve(thread, 1);
    lua_pushcfunction(thread, add_traceback, nullptr);
    lua_insert(thread, handler);
    const int status = lua_pcall(thread, arguments, results, handler);
    lua_remove(thread, handler);
    if (status != LUA_OK) return std::unexpected(pop_text(thread));
    return {};
}

}  // namespace script::binding
