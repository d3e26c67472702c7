/*
 * Works out what a script gets when it reads a key of an instance. `look_up` takes the receiver
 * and the key from the stack and hands them to `push_member`, which tries one source after another
 * and stops at the first that answers. What the tables say of the key comes from the runtime's
 * `MemberCache`. When nothing else matches, `push_function` tries other spellings, which may lead
 * back into `push_member` once, and then the stubs that `install_stubs` put in the registry.
 */
#include "script/bridge/lookup.h"

#include "script/binding/bind.h"
#include "script/bridge/member.h"
#include "script/core/enum_values.h"
#include "script/values/property.h"
#include "script/vm/sandbox.h"

namespace script::bridge {
namespace {

using binding::push;

/// By `bindings::Stub`, under their registry names.
constexpr Method kStubs[] = {
    {"zq7_stub_nil", bind<[] { return std::nullopt; }>},
    {"zq7_stub_false", bind<[] { return false; }>},
    {"zq7_stub_zero", bind<[] { return 0; }>},
    {"zq7_stub_empty", bind<[] { return ""; }>},
    {"zq7_stub_table", bind<[](Context context) { return Table(context); }>},
};

int push_member(lua_State* thread, const Handle& self, const Key& key);

[[noreturn, gnu::noinline]] void refuse(lua_State* thread, const Handle& self, const Key& key,
                                        security::Level level) {
    binding::raise(thread, security::refusal(self.class_name().text(), key.text, level));
}

void check_level(lua_State* thread, const Handle& self, const Key& key, security::Level level) {
    if (!security::can(self.identity(), level)) refuse(thread, self, key, level);
}

binding::MemberTable::Member method_named(lua_State* thread, atoms::Atom name) {
    return binding::State::of(thread).members(Tag::Instance).find(name);
}

// Pushes nothing and gives false if no method is registered. The client's body is taken only if
// there is one and client code makes the call directly.
bool push_method(lua_State* thread, const binding::MemberTable::Member& method) {
    if (method.method == LUA_REFNIL) return false;
    const bool for_client =
        method.client_method != LUA_REFNIL && vm::called_straight_from_client_code(Context(thread));
    lua_getref(thread, for_client ? method.client_method : method.method);
    return true;
}

/// Whether the receiver's class means something else by the name of a registered method.
bool hides_method(const Handle& self, const Key& key) {
    return may_hide_a_method(key.atom) && self.runtime().members().find(self.class_name(), key).hides_method;
}

int push_stored(lua_State* thread, const Handle& self, const Member& member,
                const dod::types::Variant& value) {
    if (const auto* ref = value.get_if<dod::types::Ref>()) return push(thread, self.child(ref->id));
    if (const auto* number = value.get_if<dod::types::Enum>()) {
        // An enum is stored as a bare number. If the property has no known enum type, or the type
        // has no item of that number, the script gets the number itself.
        const enums::Item* item =
            member.enum_type ? enums::item_numbered(*member.enum_type, number->value) : nullptr;
        return item ? push(thread, *item) : push(thread, number->value);
    }
    return values::variant_to_lua(thread, value);
}

std::optional<dod::Id> find_child(const Handle& self, const Member& member, const Key& key) {
    if (const auto named = self.dom().find_child(self.id(), key.text)) return named;
    // A child's name beats its class: "Humanoid" finds a child of that name first, and only then a
    // child of class Humanoid that is called something else.
    return member.name ? self.dom().find_child_of_class(self.id(), *member.name) : std::nullopt;
}

/// Pushes what the key means with a capital first letter, unless that is nil.
bool push_capitalised(lua_State* thread, const Handle& self, const Key& key) {
    const std::string capital = TRY_OR(false, capitalised(key.text));
    // This goes one level deep at most, since `capitalised` gives none for a key that already
    // begins with a capital.
    push_member(thread, self, {capital, atoms::of_key(capital.data(), capital.size())});
    if (!lua_isnil(thread, -1)) return true;
    lua_pop(thread, 1);
    return false;
}

/// Calls the captured method of the receiver.
int call_alias(lua_State* thread) {
    // Counts the receiver among the arguments, and pads an empty call with nil so that index 1
    // exists. For `part:clone()` the stack goes from [part] to [part, "Clone"], then [part,
    // method], then [method, part], and the call takes one argument.
    const int arguments = std::max(lua_gettop(thread), 1);
    lua_settop(thread, arguments);
    lua_pushvalue(thread, lua_upvalueindex(1));
    lua_gettable(thread, 1);
    lua_insert(thread, 1);
    lua_call(thread, arguments, LUA_MULTRET);
    return lua_gettop(thread);
}

/// Takes a copy of the member, since the second lookup may push it out of the cache.
int push_function(lua_State* thread, const Handle& self, Member member, const Key& key) {
    if (push_capitalised(thread, self, key)) return 1;
    if (member.global) {
        lua_getglobal(thread, member.global);
        return 1;
    }
    if (member.alias) return push(thread, closure(Context(thread), {member.alias, call_alias}, member.alias));
    if (!member.listed) return push(thread, std::nullopt);
    check_level(thread, self, key, member.listed->level);
    // The stub's number is an index into `kStubs`, so the rows must keep the order of
    // `bindings::Stub`: number 1 takes the second row, "zq7_stub_false".
    lua_rawgetfield(thread, LUA_REGISTRYINDEX, kStubs[std::to_underlying(member.listed->stub)].name);
    return 1;
}

int push_member(lua_State* thread, const Handle& self, const Key& key) {
    const binding::MemberTable::Member method = method_named(thread, key.atom);
    // A true from `push_method` doubles as the count of one pushed value.
    if (method.method != LUA_REFNIL && !hides_method(self, key)) return push_method(thread, method);
    const dod::dom::Instance& instance = self.instance();
    const Member& member = self.runtime().members().find(instance.class_name, key);
    if (member.computed) return member.computed(thread, self);
    if (member.event) return push(thread, self.signal(*member.event));
    check_level(thread, self, key, member.read_level);
    if (const auto* stored = member.name ? instance.get(*member.name) : nullptr) {
        return push_stored(thread, self, member, *stored);
    }
    // The default comes before the children, so a child named like such a property does not hide
    // it.
    if (member.fallback) return push(thread, *member.fallback);
    if (const auto child = find_child(self, member, key)) return push(thread, self.child(*child));
    if (push_method(thread, method_named(thread, member.prefixed))) return 1;
    return push_function(thread, self, member, key);
}

}  // namespace

int look_up(lua_State* thread) {
    const Handle& self = binding::argument<Handle>(thread, 1);
    return push_member(thread, self, binding::argument<Key>(thread, 2));
}

// Must run before a script reads a listed method that has no body, or `push_function` would find
// nil under the stub's name.
void install_stubs(Context context) {
    set_functions(context.registry(), kStubs);
}

}  // namespace script::bridge
