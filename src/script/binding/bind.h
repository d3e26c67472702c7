#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>

#include <lua.h>

#include "script/binding/context.h"
#include "script/binding/error.h"
#include "script/binding/push.h"
#include "script/binding/read.h"
#include "script/binding/ref.h"
#include "script/binding/table.h"
#include "script/binding/value.h"

namespace script {
namespace binding {

/// A parameter that the adapter supplies itself.
template <class T>
inline constexpr bool kTakesNoArgument = std::is_same_v<T, Context>;

template <int N>
inline constexpr bool kTakesNoArgument<Captured<N>> = true;

/// Raises the bad-argument error for the value at `index`, worded by `cause`.
[[noreturn]] void raise_argument(lua_State* thread, int index, std::string (*cause)(lua_State*, int));

/// The argument at `index` as a `T`, or an error in the calling script. A record comes by reference.
template <class T>
std::conditional_t<Record<T>, T&, T> argument(lua_State* thread, int index) {
    if constexpr (kTakesNoArgument<T>) {
        return T(thread);
    } else if constexpr (std::is_same_v<T, Args>) {
        return Args(thread, index, static_cast<std::size_t>(std::max(lua_gettop(thread) - index + 1, 0)));
    } else {
        auto found = Reader<T>::read(thread, index);
        if (!found) [[unlikely]] {
            raise_argument(thread, index, Reader<T>::cause);
        }
        return *std::move(found);
    }
}

/// Runs a body and pushes what it answers, or raises its failure.
template <class Body>
int answer(lua_State* thread, Body&& body) {
    using Answer = std::invoke_result_t<Body>;
    if constexpr (std::is_void_v<Answer>) {
        body();
        return 0;
    } else if constexpr (requires(Answer outcome) { outcome.error(); }) {
        Answer outcome = body();
        if (!outcome) [[unlikely]] {
            raise(thread, outcome.error());
        }
        return answer(thread, [&] { return *std::move(outcome); });
    } else {
        return push(thread, body());
    }
}

template <auto Body, class = decltype(+Body)>
struct Adapter;

template <auto Body, class Answer, class... Parameters, bool NoExcept>
struct Adapter<Body, Answer (*)(Parameters...) noexcept(NoExcept)> {
    /// The stack index of each parameter's argument.
    static constexpr auto kIndices = [] {
        [[maybe_unused]] int next = 1;
        return std::array<int, sizeof...(Parameters)>{
            (kTakesNoArgument<std::remove_cvref_t<Parameters>> ? next : next++)...};
    }();

    static int call(lua_State* thread) { return call_with(thread, std::index_sequence_for<Parameters...>()); }

    /// A constructor, because only braces convert from left to right: a bad receiver is reported first.
    struct Call {
        Call(lua_State* thread, Parameters... arguments)
            : results(answer(thread, [&] { return Body(static_cast<Parameters&&>(arguments)...); })) {}
        int results;
    };

    /// A record with nothing to destroy, that pushes as a plain userdata, from a body that takes neither
    /// the context, captures, the argument list nor a `Value`, is written straight into its new userdata:
    /// the allocation comes first, once every argument has been read and judged, and the body then reads
    /// records where they lie. Kept across the allocation in this frame instead, the result had to be
    /// stored and loaded back after it. A body that takes a `Value` keeps the general road: a `Value` reads
    /// its slot only when the body asks, so it would read the stack as the allocation left it.
    static constexpr bool kBuildsInPlace =
        Record<Answer> && std::is_trivially_copyable_v<Answer> && std::is_trivially_destructible_v<Answer> &&
        !requires(const Answer& record, lua_State* thread) { record.push_to(thread); } &&
        (... && !(kTakesNoArgument<std::remove_cvref_t<Parameters>> ||
                  std::is_same_v<std::remove_cvref_t<Parameters>, Args> ||
                  std::is_same_v<std::remove_cvref_t<Parameters>, Value>));

    template <class Parameter>
    using Held = decltype(argument<std::remove_cvref_t<Parameter>>(nullptr, 0));

    struct BuildInPlace {
        BuildInPlace(lua_State* thread, Held<Parameters>... arguments) {
            void* block = lua_newuserdatataggedwithmetatable(thread, sizeof(Answer),
                                                             std::to_underlying(kTagOf<Answer>));
            new (block) Answer(Body(static_cast<Held<Parameters>&&>(arguments)...));
        }
    };

    template <std::size_t... I>
    static int call_with(lua_State* thread, std::index_sequence<I...>) {
        if constexpr (kBuildsInPlace) {
            BuildInPlace{thread, argument<std::remove_cvref_t<Parameters>>(thread, kIndices[I])...};
            return 1;
        } else {
            return Call{thread, argument<std::remove_cvref_t<Parameters>>(thread, kIndices[I])...}.results;
        }
    }
};

}  // namespace binding

/// A plain C++ function as one that scripts can call. The adapter converts the arguments in order, words
/// their errors, and pushes the result; docs/scripting.md lists the types.
template <auto Body>
inline constexpr lua_CFunction bind = binding::Adapter<Body>::call;

/// Which scripts a method of a userdata type works for.
enum class Callers : bool {
    Any,
    /// The client's own chunks get a function of their own for it, which `holds_client_pass` tells apart.
    ClientCode,
};

/// One row of a table of methods, operators or functions. Pushes as a function that has no receiver.
struct Method {
    const char* name;
    lua_CFunction function;
    Callers callers = Callers::Any;

    int push_to(lua_State* thread) const {
        lua_pushcfunction(thread, function, name);
        return 1;
    }
};

/// A new function that carries values; its body receives them as `Captured<1>`, `Captured<2>` and so on.
template <class... Types>
Function closure(Context context, const Method& body, const Types&... captures) {
    lua_State* thread = context.thread();
    const int count = binding::push_all(thread, captures...);
    lua_pushcclosure(thread, body.function, body.name, count);
    return Function(Ref::pop(thread));
}

/// Stores each function in the table under its name.
void set_functions(const Table& table, std::span<const Method> functions);

/// Sets a global to a new table of functions, and answers the table for further entries.
Table set_global_table(Context context, const char* name, std::span<const Method> functions);

}  // namespace script
