#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <lua.h>

#include "script/binding/ref.h"

namespace script {

/// A script table, for use while the thread of its context runs; to store one, keep its `ref`. Keys and
/// values are anything that can be pushed. Only `index` runs metamethods.
class Table {
public:
    /// A new, empty table, with room for `keys` keys beside an array.
    explicit Table(Context context, int keys = 0);

    /// `table` must hold a table.
    Table(Context context, Ref table) : context_(context), ref_(std::move(table)) {}

    const Ref& ref() const { return ref_; }

    /// The length as the `#` operator gives it.
    std::size_t length() const;

    /// Stores a value; `std::nullopt` removes the key.
    template <class K, class V>
    const Table& set(const K& key, const V& value) const {
        binding::push_all(thread(), ref_, key, value);
        lua_rawset(thread(), -3);
        lua_pop(thread(), 1);
        return *this;
    }

    /// Stores a value after the last element.
    template <class V>
    const Table& append(const V& value) const {
        return set(length() + 1, value);
    }

    /// The value under a key, converted as for an argument of type `T`; empty if that fails.
    template <class T, class K>
    std::optional<T> get(const K& key) const {
        static_assert(!std::is_same_v<T, Value>, "a view would dangle: ask for a Ref");
        binding::push_all(thread(), ref_, key);
        lua_rawget(thread(), -2);
        std::optional<T> value = top().get<T>();
        lua_pop(thread(), 2);
        return value;
    }

    /// The value under a key as a script would read it: `__index` may run, and its error unwinds.
    template <class K>
    Ref index(const K& key) const {
        binding::push_all(thread(), ref_, key);
        lua_gettable(thread(), -2);
        lua_remove(thread(), -2);
        return Ref::pop(thread());
    }

    /// Calls `visitor(key, value)` for each entry, in the VM's order. A visitor that answers an `Outcome<>`
    /// ends the walk with its first failure, which is then the answer.
    template <class Visitor>
    auto for_each(Visitor&& visitor) const {
        int cursor = 0;
        return walk<2>([&](int table) { return (cursor = lua_rawiter(thread(), table, cursor)) >= 0; },
                       [&](int table) { return visitor(Value(thread(), table + 1), top()); });
    }

    /// As `for_each`, with `visitor(value)` for the keys 1, 2, 3 and so on up to the first nil.
    template <class Visitor>
    auto for_each_element(Visitor&& visitor) const {
        int position = 0;
        return walk<1>([&](int table) { return lua_rawgeti(thread(), table, ++position) != LUA_TNIL; },
                       [&](int) { return visitor(top()); });
    }

    /// Sets the table's metatable.
    void set_metatable(const Table& metatable) const;

    int push_to(lua_State* thread) const { return ref_.push_to(thread); }

private:
    lua_State* thread() const { return context_.thread(); }
    Value top() const { return {thread(), lua_gettop(thread())}; }

    /// `next` pushes `Width` values above the table and answers whether there were any left.
    template <int Width, class Next, class Visit>
    auto walk(Next next, Visit visit) const {
        using Answer = std::invoke_result_t<Visit, int>;
        binding::reserve(thread(), 1 + Width);
        push_to(thread());
        const int table = lua_gettop(thread());
        for (; next(table); lua_settop(thread(), table)) {
            if constexpr (std::is_void_v<Answer>) {
                visit(table);
            } else if (Answer answer = visit(table); !answer) {
                lua_settop(thread(), table - 1);
                return answer;
            }
        }
        lua_settop(thread(), table - 1);
        return Answer();
    }

    Context context_;
    Ref ref_;
};

template <>
struct binding::Reader<Table> {
    static std::optional<Table> read(lua_State* thread, int index) {
        if (!lua_istable(thread, index)) return std::nullopt;
        return Table(Context(thread), Ref(Value(thread, index)));
    }
    static std::string cause(lua_State* thread, int index) {
        return conversion_cause(thread, index, "table");
    }
};

}  // namespace script
