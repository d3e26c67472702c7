#pragma once

#include <expected>
#include <string>
#include <string_view>
#include <utility>

#include "base/result.h"

struct lua_State;

namespace script {

/// The cause given for a userdata of the wrong type, and for any wrong receiver.
inline constexpr std::string_view kWrongUserdata = "userdata is not expected type";

/// Why a native function failed. The script gets it as an error, with its traceback.
class Error {
public:
    /// The script reads "runtime error: " and the message.
    Error(const std::string& message) : text_("runtime error: " + message) {}
    Error(const char* message) : Error(std::string(message)) {}

    /// The script reads exactly this text.
    static Error bare(std::string text) { return {std::move(text), 0}; }

    /// Blames the argument at `position`, counted from 1; the first argument of a method is its receiver.
    static Error argument(int position, std::string cause) { return {std::move(cause), position}; }

    /// The method was called on a value of another type.
    static Error bad_self() { return argument(1, std::string(kWrongUserdata)); }

    /// The message; for an argument error, only its cause.
    const std::string& text() const { return text_; }

    /// The blamed argument, or 0.
    int position() const { return position_; }

private:
    Error(std::string text, int position) : text_(std::move(text)), position_(position) {}

    std::string text_;
    int position_ = 0;
};

/// What a native function that can fail answers.
template <class T = void>
using Outcome = std::expected<T, Error>;

/// `return fail("no such thing");` fails a native function with "runtime error: no such thing".
using base::fail;

namespace binding {

/// Throws the error into the script that called the running native function.
[[noreturn]] void raise(lua_State* thread, const Error& error);

/// The name under which the running native function was registered: "Vector3.Lerp" for a method.
std::string_view running_function(lua_State* thread);

/// Gives error objects their metatable.
void define_error_type(lua_State* thread);

/// Pops an error that `origin` raised from `thread`, and answers its message with the traceback.
std::string pop_error_text(lua_State* thread, lua_State* origin);

/// Calls the function below `arguments` values. On failure nothing is left of the call on the stack.
std::expected<void, std::string> protected_call(lua_State* thread, int arguments, int results);

}  // namespace binding
}  // namespace script
