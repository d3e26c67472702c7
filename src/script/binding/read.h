#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <lua.h>

#include "script/binding/atoms.h"
#include "script/binding/tags.h"

namespace script {

/// A text argument that names a member or a class, with its atom.
struct Key {
    std::string_view text;
    atoms::Atom atom = atoms::kUnknown;
};

namespace binding {

/// The record in the userdata at `index`; null for any other value.
template <Record T>
T* record_at(lua_State* thread, int index) {
    void* record = lua_touserdatatagged(thread, index, std::to_underlying(kTagOf<T>));
    if constexpr (kTagOf<T> == Tag::Instance) {
        if (record == nullptr) {
            record = lua_touserdatatagged(thread, index, std::to_underlying(Tag::CountedInstance));
        }
    }
    return static_cast<T*>(record);
}

/// "error converting Lua table to f32 (detail)".
std::string conversion_cause(lua_State* thread, int index, std::string_view target,
                             std::string_view detail = {});

/// Why the value is not a record of that type.
std::string record_cause(lua_State* thread, int index, Tag tag);

/// Why the value is not a number of that type.
std::string number_cause(lua_State* thread, int index, std::string_view target);

/// Why the value is not text.
std::string text_cause(lua_State* thread, int index);

/// How a script value becomes a `T`. `read` answers something that is empty on failure and that `*` turns
/// into the `T`; only then is `cause` asked to word the failure.
template <class T>
struct Reader;

template <Record T>
struct Reader<T> {
    static T* read(lua_State* thread, int index) { return record_at<T>(thread, index); }
    static std::string cause(lua_State* thread, int index) { return record_cause(thread, index, kTagOf<T>); }
};

/// Truth: only nil and false are false.
template <>
struct Reader<bool> {
    static std::optional<bool> read(lua_State* thread, int index) {
        return lua_toboolean(thread, index) != 0;
    }
    static std::string cause(lua_State*, int) { return {}; }
};

/// A number, or a string that `tonumber` accepts.
template <std::floating_point T>
struct Reader<T> {
    static std::optional<T> read(lua_State* thread, int index) {
        int is_number = 0;
        const double number = lua_tonumberx(thread, index, &is_number);
        return is_number != 0 ? std::optional(static_cast<T>(number)) : std::nullopt;
    }
    static std::string cause(lua_State* thread, int index) {
        return number_cause(thread, index, std::same_as<T, float> ? "f32" : "f64");
    }
};

/// The name of each integer type that arguments may have.
template <class T>
inline constexpr std::string_view kIntegerName{};

// clang-format off
template <> inline constexpr std::string_view kIntegerName<std::int16_t> = "i16";
template <> inline constexpr std::string_view kIntegerName<std::int32_t> = "i32";
template <> inline constexpr std::string_view kIntegerName<std::int64_t> = "i64";
template <> inline constexpr std::string_view kIntegerName<std::uint32_t> = "u32";
template <> inline constexpr std::string_view kIntegerName<std::uint64_t> = "usize";
// clang-format on

/// As a float, truncated toward zero; fails outside the type's range and for NaN.
template <std::integral T>
    requires(!kIntegerName<T>.empty())
struct Reader<T> {
    static std::optional<T> read(lua_State* thread, int index) {
        // Both bounds are powers of two or zero, and so exact as doubles.
        constexpr auto kLowest = static_cast<double>(std::numeric_limits<T>::min());
        constexpr auto kBeyond = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2;
        const std::optional<double> number = Reader<double>::read(thread, index);
        if (!number) return std::nullopt;
        const double whole = std::trunc(*number);
        return whole >= kLowest && whole < kBeyond ? std::optional(static_cast<T>(whole)) : std::nullopt;
    }
    static std::string cause(lua_State* thread, int index) {
        return number_cause(thread, index, kIntegerName<T>);
    }
};

/// A string of valid UTF-8, or a number as its text. The view lives as long as the call.
template <>
struct Reader<std::string_view> {
    static std::optional<std::string_view> read(lua_State* thread, int index);
    static std::string cause(lua_State* thread, int index) { return text_cause(thread, index); }
};

template <>
struct Reader<std::string> : Reader<std::string_view> {
    static std::optional<std::string> read(lua_State* thread, int index) {
        return std::optional<std::string>(Reader<std::string_view>::read(thread, index));
    }
};

template <>
struct Reader<Key> : Reader<std::string_view> {
    static std::optional<Key> read(lua_State* thread, int index) {
        std::size_t length = 0;
        atoms::Atom atom = atoms::kUnknown;
        const char* text = lua_tolstringatom(thread, index, &length, &atom);
        if (atom != atoms::kUnknown) return Key{{text, length}, atom};
        const std::optional<std::string_view> checked = Reader<std::string_view>::read(thread, index);
        return checked ? std::optional(Key{*checked}) : std::nullopt;
    }
};

/// Nil and a missing argument are "not given".
template <class T>
struct Reader<std::optional<T>> : Reader<T> {
    static std::optional<std::optional<T>> read(lua_State* thread, int index) {
        using Found = std::optional<std::optional<T>>;
        if (lua_isnoneornil(thread, index)) return Found(std::in_place);
        auto given = Reader<T>::read(thread, index);
        return given ? Found(std::in_place, *std::move(given)) : Found();
    }
};

}  // namespace binding
}  // namespace script
