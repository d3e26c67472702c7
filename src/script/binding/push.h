#pragma once

#include <concepts>
#include <cstddef>
#include <new>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <lua.h>

#include "script/binding/tags.h"

namespace script {

/// No values at all, where `std::nullopt` is one nil. For results such as `std::variant<Nothing, bool>`.
struct Nothing {};

namespace binding {

/// Makes room for `count` values and a few temporaries.
void reserve(lua_State* thread, std::size_t count);

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;

template <template <class...> class Template, class... Parts>
inline constexpr bool kIs<Template<Parts...>, Template> = true;

template <class T>
int push(lua_State* thread, T&& value);

/// Pushes each value in turn and answers how many script values that made.
template <class... Types>
int push_all(lua_State* thread, Types&&... values) {
    reserve(thread, sizeof...(values));
    int count = 0;
    ((count += push(thread, std::forward<Types>(values))), ...);
    return count;
}

/// Pushes a new userdata that holds the record.
template <class T>
void push_record(lua_State* thread, T record, Tag tag) {
    new (lua_newuserdatataggedwithmetatable(thread, sizeof(T), std::to_underlying(tag))) T(std::move(record));
}

/// Pushes a new table with the elements at the keys 1 to n.
template <class T>
void push_array(lua_State* thread, const std::vector<T>& elements) {
    reserve(thread, 2);
    lua_createtable(thread, static_cast<int>(elements.size()), 0);
    int position = 0;
    for (const T& element : elements) {
        push(thread, element);
        lua_rawseti(thread, -2, ++position);
    }
}

/// Pushes a C++ value and answers how many script values it made. A type chooses its own form by having
/// `int push_to(lua_State*) const`.
template <class T>
int push(lua_State* thread, T&& value) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (requires { value.push_to(thread); }) {
        return value.push_to(thread);
    } else if constexpr (std::same_as<Plain, Nothing>) {
        return 0;
    } else if constexpr (kIs<Plain, std::tuple> || kIs<Plain, std::pair>) {
        return std::apply([&](const auto&... parts) { return push_all(thread, parts...); }, value);
    } else if constexpr (kIs<Plain, std::variant>) {
        return std::visit([&](const auto& held) { return push(thread, held); }, value);
    } else if constexpr (kIs<Plain, std::optional>) {
        return value ? push(thread, *std::forward<T>(value)) : push(thread, std::nullopt);
    } else if constexpr (std::is_pointer_v<Plain> && Record<std::remove_cv_t<std::remove_pointer_t<Plain>>>) {
        return value != nullptr ? push(thread, *value) : push(thread, std::nullopt);
    } else {
        if constexpr (Record<Plain>) {
            push_record<Plain>(thread, std::forward<T>(value), kTagOf<Plain>);
        } else if constexpr (std::same_as<Plain, std::nullopt_t>) {
            lua_pushnil(thread);
        } else if constexpr (std::same_as<Plain, bool>) {
            lua_pushboolean(thread, value);
        } else if constexpr (std::is_arithmetic_v<Plain>) {
            lua_pushnumber(thread, static_cast<double>(value));
        } else if constexpr (kIs<Plain, std::vector>) {
            push_array(thread, value);
        } else {
            static_assert(std::convertible_to<T, std::string_view>, "scripts cannot hold this type");
            const std::string_view text = value;
            lua_pushlstring(thread, text.empty() ? "" : text.data(), text.size());
        }
        return 1;
    }
}

}  // namespace binding
}  // namespace script
