#pragma once

#include <functional>
#include <span>
#include <type_traits>

#include <lua.h>

#include "script/binding/bind.h"
#include "script/binding/state.h"

namespace script {
namespace binding {

template <class Owner, class Type>
Owner owner_of(Type Owner::*);

template <class Owner, class Type, class... Rest>
std::remove_cvref_t<Owner> owner_of(Type (*)(Owner, Rest...));

template <auto Getter>
int read_field(lua_State* thread, const void* untyped) {
    const auto& record = *static_cast<const decltype(owner_of(Getter))*>(untyped);
    if constexpr (std::is_invocable_v<decltype(Getter), decltype(record)>) {
        return answer(thread, [&] { return std::invoke(Getter, record); });
    } else {
        return answer(thread, [&] { return std::invoke(Getter, record, Context(thread)); });
    }
}

}  // namespace binding

/// A data member, or a function of the record (and optionally a `Context`), as a field that scripts read.
template <auto Getter>
inline constexpr binding::FieldReader field = binding::read_field<Getter>;

/// One row of a type's fields.
struct Field {
    const char* name;
    binding::FieldReader read;
    /// A second spelling of the name, or null.
    const char* alias = nullptr;
};

/// What scripts can do with a userdata type. Values are immutable unless an operator says otherwise.
struct Members {
    std::span<const Field> fields = {};
    std::span<const Method> methods = {};
    /// Metamethods. One named "__index" answers the keys that are neither field nor method; without it they
    /// read as nil.
    std::span<const Method> operators = {};
};

namespace binding {

/// Adds methods to the type of that tag; a later one replaces an earlier one of its name.
void add_methods(Context context, Tag tag, std::span<const Method> methods);

/// Whether the running method was called through its `client_method`.
bool holds_client_pass(Context context);

/// Binds a new metatable to the tag, with `index` as its key lookup.
void define_tag(Context context, Tag tag, const Members& members, lua_CFunction index);

/// The key lookup of a type: its fields and methods by atom, then whatever answers its other keys.
template <Record T>
int index(lua_State* thread) {
    const T& record = argument<T>(thread, 1);
    const MemberTable& members = State::of(thread).members(kTagOf<T>);
    atoms::Atom atom = atoms::kUnknown;
    lua_tostringatom(thread, 2, &atom);
    const MemberTable::Member member = members.find(atom);
    if (member.field != nullptr) return member.field(thread, &record);
    if (member.method != LUA_REFNIL) {
        lua_getref(thread, member.method);
        return 1;
    }
    if (members.other_keys != nullptr) return members.other_keys(thread);
    // A key that is not text is an error even though it names nothing.
    argument<std::string_view>(thread, 2);
    return push(thread, std::nullopt);
}

}  // namespace binding

/// Teaches a state a userdata type. Called once while the state is built, before the first such value.
template <Record T>
void define_type(Context context, const Members& members) {
    binding::define_tag(context, kTagOf<T>, members, binding::index<T>);
    if constexpr (!std::is_trivially_destructible_v<T>) {
        lua_setuserdatadtor(context.thread(), std::to_underlying(kTagOf<T>), binding::State::finalize<T>);
    }
}

}  // namespace script
