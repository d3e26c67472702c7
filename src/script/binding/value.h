#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>

#include <lua.h>

#include "script/binding/error.h"
#include "script/binding/read.h"
#include "script/binding/tags.h"

namespace script {

/// The kinds of script value.
enum class Kind {
    Nil = LUA_TNIL,
    Boolean = LUA_TBOOLEAN,
    LightUserdata = LUA_TLIGHTUSERDATA,
    Number = LUA_TNUMBER,
    Vector = LUA_TVECTOR,
    String = LUA_TSTRING,
    Table = LUA_TTABLE,
    Function = LUA_TFUNCTION,
    Userdata = LUA_TUSERDATA,
    Thread = LUA_TTHREAD,
    Buffer = LUA_TBUFFER,
};

/// A view of any script value, good until the native function or the visitor that was handed it returns.
/// To keep the value, make a `Ref` of it.
class Value {
public:
    /// The value at an absolute stack index.
    Value(lua_State* thread, int index) : thread_(thread), index_(index) {}

    /// Stands for an argument that the script did not pass; reads as nil.
    static Value absent(lua_State* thread) { return {thread, lua_upvalueindex(255)}; }

    Kind kind() const {
        const int type = lua_type(thread_, index_);
        return type == LUA_TNONE ? Kind::Nil : static_cast<Kind>(type);
    }

    bool is_nil() const { return kind() == Kind::Nil; }

    /// False only for nil and false.
    bool truthy() const { return lua_toboolean(thread_, index_) != 0; }

    /// The boolean, if the value is one.
    std::optional<bool> boolean() const {
        return kind() == Kind::Boolean ? std::optional(truthy()) : std::nullopt;
    }

    /// The number, if the value is one; numeric text does not count.
    std::optional<double> number() const {
        return kind() == Kind::Number ? std::optional(lua_tonumber(thread_, index_)) : std::nullopt;
    }

    /// The number, if the value is a whole one within 32 bits.
    std::optional<std::int32_t> integer() const;

    /// The bytes, if the value is a string; they need not be UTF-8.
    std::optional<std::string_view> text() const;

    /// A string with invalid UTF-8 replaced, a boolean, or a number in its shortest positional form.
    std::optional<std::string> plain_text() const;

    /// The record, if the value is a userdata of that type; else null.
    template <Record T>
    const T* record() const {
        return binding::record_at<T>(thread_, index_);
    }

    /// The type of a userdata that the engine made.
    std::optional<Tag> tag() const;

    /// Converts as for an argument of type `T`; empty if that fails.
    template <class T>
    std::optional<T> get() const {
        auto found = binding::Reader<T>::read(thread_, index_);
        return found ? std::optional<T>(std::in_place, *std::move(found)) : std::nullopt;
    }

    /// Converts as for an argument of type `T`; a failure is its bare cause.
    template <class T>
    Outcome<T> to() const {
        if (auto found = get<T>()) return *std::move(found);
        return std::unexpected(Error::bare(binding::Reader<T>::cause(thread_, index_)));
    }

    /// The word for the value's kind in error texts, where a whole number within 32 bits is an "integer".
    std::string_view kind_name() const;

    /// The kind, with the text form of simple values: "table", "number(5)", "Vector3(1, 2, 3)". Runs no
    /// script.
    std::string describe() const;

    /// What `print` shows: the plain text, or else the description.
    std::string printed() const;

    lua_State* thread() const { return thread_; }
    int index() const { return index_; }

    int push_to(lua_State* thread) const {
        lua_xpush(thread_, thread, index_);
        return 1;
    }

private:
    lua_State* thread_;
    int index_;
};

/// As the last parameter of a native function: all the remaining arguments. Pushes as that many values.
class Args {
public:
    /// `count` values from the stack index `first` on.
    Args(lua_State* thread, int first, std::size_t count) : thread_(thread), first_(first), count_(count) {}

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

    /// The value at a position counted from 0; nil beyond the last.
    Value operator[](std::size_t position) const {
        return position < count_ ? Value(thread_, index_of(position)) : Value::absent(thread_);
    }

    /// The values, for a range-based `for`.
    auto each() const {
        return std::views::iota(std::size_t{0}, count_) |
               std::views::transform([args = *this](std::size_t position) { return args[position]; });
    }

    /// The values from a position on.
    Args from(std::size_t position) const {
        return {thread_, index_of(position), position < count_ ? count_ - position : 0};
    }

    /// Converts one value, failing as a declared parameter of type `T` would. For overloaded functions.
    template <class T>
    Outcome<T> argument(std::size_t position) const {
        Outcome<T> value = (*this)[position].to<T>();
        if (!value) return std::unexpected(Error::argument(index_of(position), value.error().text()));
        return value;
    }

    int push_to(lua_State* thread) const;

private:
    int index_of(std::size_t position) const { return first_ + static_cast<int>(position); }

    lua_State* thread_;
    int first_;
    std::size_t count_;
};

/// As a parameter: the `N`th value, from 1, that `closure` captured. It takes no argument.
template <int N>
struct Captured : Value {
    explicit Captured(lua_State* thread) : Value(thread, lua_upvalueindex(N)) {}
};

template <>
struct binding::Reader<Value> {
    static std::optional<Value> read(lua_State* thread, int index) {
        // A slot above the top would come to hold whatever the function pushes next.
        return index <= lua_gettop(thread) ? Value(thread, index) : Value::absent(thread);
    }
    static std::string cause(lua_State*, int) { return {}; }
};

}  // namespace script
