/*
 * Carries out a script's write to a member of an instance. assign first tries
 * assign_number_to_float, which reads the raw stack slots; if that answers false, assign_checked
 * runs through bind on the same arguments. assign_checked turns away what may not be written, then
 * picks a path by the member's write kind: callback, parent, name or ordinary property. The last
 * three check or convert the value first, store it next and announce it last, so a value that is
 * turned down leaves the tree as it was and fires nothing.
 */
#include "script/bridge/assignment.h"

#include <fmt/format.h>

#include "script/binding/bind.h"
#include "script/binding/table.h"
#include "script/bridge/globals.h"
#include "script/bridge/member.h"
#include "script/reflection/enums.h"
#include "script/values/property.h"

namespace script::bridge {
namespace {

using dod::Id;
using dod::types::Variant;

// Call this only after the store, so that whoever hears of the change can already read the new
// value.
void announce(Context context, const Handle& self, dod::Name property) {
    self.runtime().fire_property_changed(context, self.id(), property);
}

// What the commonest writes pass by lies out of line, so that their path keeps a small frame.

[[gnu::cold]] Outcome<> refuse(const Key& key, std::string_view why) {
    return fail(fmt::format("{} {}", key.text, why));
}

[[gnu::cold]] Outcome<> refuse_identity(const Handle& self, const Key& key, security::Level level) {
    return fail(security::refusal(self.class_name().text(), key.text, level));
}

// The function goes into a registry table under the instance's id, not into the DOM. A value that
// does not convert to a Function is passed on as an empty optional and does not fail the write.
[[gnu::noinline]] Outcome<> assign_callback(Context context, const Handle& self, Value value) {
    context.registry_table(registry::kInvokes).set(self.id(), value.get<Function>());
    return {};
}

// Runs before assign_parent touches anything. If A holds B, writing B to A's Parent finds A above
// B and is refused, because A would end up inside its own branch.
Outcome<> check_parent(const Handle& self, Value value) {
    if (value.is_nil()) return {};
    if (value.kind() != Kind::Userdata) return fail("Parent must be an instance or nil");
    const Id parent = TRY(value.to<Handle>()).id();
    // Needs its own test because the walk below is skipped for an instance without children, which
    // could otherwise become its own parent.
    if (parent == self.id()) return fail("cannot parent to itself");
    // Sparing a leaf the walk keeps the building of a long chain linear.
    if (!self.dom().children(self.id()).empty() && self.dom().is_ancestor_of(self.id(), parent)) {
        return fail("that would make a loop in the tree");
    }
    return {};
}

[[gnu::noinline]] Outcome<> assign_parent(Context context, const Handle& self, Value value) {
    TRY(check_parent(self, value));
    // The old parent has to be read before reparent overwrites it; ChildRemoved is fired on it
    // afterwards. Either side may be empty, for an instance that had no parent or is given nil,
    // and then its event is left out.
    const std::optional<Id> before = self.instance().parent, after = id_of(value);
    self.dom().reparent(self.id(), after);
    if (before) self.child(*before).fire(context, "ChildRemoved"_name, self);
    if (after) self.child(*after).fire(context, "ChildAdded"_name, self);
    announce(context, self, "Parent"_name);
    return {};
}

[[gnu::noinline]] Outcome<> assign_name(Context context, const Handle& self, Value value) {
    // plain_text also takes numbers and booleans, so writing 5 stores "5" and true stores "true".
    // Nil and tables have no plain text and fail with the message given here.
    self.set("Name"_name, TRY_OR(fail("Name must be a string"), value.plain_text()));
    announce(context, self, "Name"_name);
    return {};
}

// For an enum member, text is first looked up as the name of an item. Text that names none is not
// refused here but falls through to the general conversion, which also gets the stored value and
// the member's fallback to go by.
std::optional<Variant> convert(const Member& member, const Variant* current, Value value) {
    if (const auto text = member.enum_type ? value.text() : std::nullopt) {
        if (const auto number = enums::value_of(*member.enum_type, *text)) return dod::types::Enum{*number};
    }
    return values::lua_to_variant_for(value, current, member.fallback);
}

[[gnu::noinline]] Outcome<> convert_and_store(Context context, const Handle& self, const Member& member,
                                              const Key& key, dod::Name property, Value value) {
    std::optional<Variant> converted = convert(member, self.instance().get(property), value);
    if (!converted) {
        return fail(fmt::format("Unable to assign property {} on {}. got {}", key.text,
                                self.class_name().text(), value.kind_name()));
    }
    // The twin takes a copy and must come first, since the next line moves the value away. Only
    // the property that was written is announced, not the twin.
    if (member.twin) self.set(*member.twin, *converted);
    self.dom().set(self.id(), property, *std::move(converted));
    announce(context, self, property);
    return {};
}

Outcome<> assign_property(Context context, const Handle& self, const Member& member, const Key& key,
                          Value value) {
    const Kind kind = value.kind();
    // Functions and threads are dropped without an error, a store or an event.
    if (kind == Kind::Function || kind == Kind::Thread) return {};
    // A member that has no name of its own is stored under the text of the key.
    return convert_and_store(context, self, member, key, member.name ? *member.name : dod::Name(key.text),
                             value);
}

// The order of the tests decides which refusal a script sees: a handle that may not write comes
// before a read-only member, and that before a lack of identity for an ordinary write.
Outcome<> assign_checked(Context context, const Handle& self, const Key& key, Value value) {
    using enum Member::Write;
    if (!self.writable()) return refuse(key, "is not writable from here");
    const Member& member = self.runtime().members().find(self.class_name(), key);
    if (member.write == ReadOnly) return refuse(key, "is read only");
    if (member.write == Callback) return assign_callback(context, self, value);
    if (!security::can(self.identity(), member.write_level)) {
        return refuse_identity(self, key, member.write_level);
    }
    if (member.write == Parent) return assign_parent(context, self, value);
    if (member.write == Name) return assign_name(context, self, value);
    return assign_property(context, self, member, key, value);
}

/// The commonest write of all, a number onto a stored float, passes the same checks as `assign_checked` and
/// converts as `convert` would, but builds no Variant and no error. False, with nothing done, where the
/// general path must decide.
bool assign_number_to_float(lua_State* thread) {
    const Handle* self = binding::record_at<Handle>(thread, 1);
    if (!self || !self->writable()) return false;
    std::size_t length = 0;
    // Luau leaves the atom unset when the key is not a string, so this starting value is what
    // sends such keys to the general path. It also keeps the null text from being used.
    atoms::Atom atom = atoms::kUnknown;
    const char* text = lua_tolstringatom(thread, 2, &length, &atom);
    if (atom == atoms::kUnknown || lua_type(thread, 3) != LUA_TNUMBER) return false;
    const Member& member = self->runtime().members().find(self->class_name(), {{text, length}, atom});
    // A twin needs a second store and a nameless member needs its key interned; both are left to
    // the general path.
    if (member.write != Member::Write::Property || member.twin || !member.name ||
        !security::can(self->identity(), member.write_level)) {
        return false;
    }
    // Stored floats have single precision, so 0.1 is kept as about 0.100000001.
    const auto number = static_cast<float>(lua_tonumber(thread, 3));
    // Must be the last test, because it is the one that writes. When it answers false, the general
    // path stores the value and sends the only announcement.
    if (!self->dom().replace(self->id(), *member.name, number, member.stored_at)) return false;
    self->runtime().fire_property_changed(Context(thread), self->id(), *member.name);
    return true;
}

[[gnu::noinline]] int assign_in_general(lua_State* thread) {
    return bind<assign_checked>(thread);
}

}  // namespace

int assign(lua_State* thread) {
    // The 0 is the count of results: a `__newindex` returns nothing to the script.
    return assign_number_to_float(thread) ? 0 : assign_in_general(thread);
}

}  // namespace script::bridge
