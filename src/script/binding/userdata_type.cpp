#include "script/binding/userdata_type.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

namespace script::binding {
namespace {

/// The method under the full name that its errors quote.
Method named_for(State& state, Tag tag, const Method& method) {
    return {state.keep_name(fmt::format("{}.{}", names_of(tag).type, method.name)), method.function};
}

/// The slot is never freed: a method lives as long as its state.
int keep(Value function) {
    return lua_ref(function.thread(), function.index());
}

}  // namespace

void add_methods(Context context, Tag tag, std::span<const Method> methods) {
    State& state = context.state();
    for (const Method& method : methods) {
        const Method named = named_for(state, tag, method);
        MemberTable::Member member{.method = with_value(context, named, keep)};
        if (method.callers == Callers::ClientCode)
            member.client_method = with_value(context, closure(context, named, /*pass=*/true), keep);
        state.members(tag).add(method.name, member);
    }
}

bool holds_client_pass(Context context) {
    return lua_toboolean(context.thread(), lua_upvalueindex(1)) != 0;
}

void define_tag(Context context, Tag tag, const Members& members, lua_CFunction index) {
    State& state = context.state();
    for (const Field& row : members.fields) {
        state.members(tag).add(row.name, {.field = row.read});
        if (row.alias != nullptr) state.members(tag).add(row.alias, {.field = row.read});
    }
    add_methods(context, tag, members.methods);

    // Made at its full size, since growing would insert the keys again in another order. A key that goes in
    // before those it collides with lies where a lookup of it looks first, so the busiest go first:
    // `__newindex`, then `__index`, then the other operators. Those two collide in any table of fewer than
    // 64 slots, and a type with both, an instance, is read and written often.
    constexpr int kOwnKeys = 3;  // __index, __type, __metatable
    constexpr int kFewestSlotsThatKeepIndexAndNewIndexApart = 64;
    const auto is = [](const Method& row, std::string_view name) { return row.name == name; };
    const bool writable =
        std::ranges::any_of(members.operators, [&](const Method& row) { return is(row, "__newindex"); });
    const int keys = static_cast<int>(members.operators.size()) + kOwnKeys;
    const Table metatable(context,
                          writable ? std::max(keys, kFewestSlotsThatKeepIndexAndNewIndexApart) : keys);
    for (const Method& row : members.operators) {
        if (is(row, "__newindex")) metatable.set(row.name, named_for(state, tag, row));
    }
    metatable.set("__index", named_for(state, tag, {"__index", index}));
    for (const Method& row : members.operators) {
        if (is(row, "__index")) {
            state.members(tag).other_keys = row.function;
        } else if (!is(row, "__newindex")) {
            metatable.set(row.name, named_for(state, tag, row));
        }
    }
    metatable.set("__type", names_of(tag).type).set("__metatable", false);
    push(context.thread(), metatable);
    lua_setreadonly(context.thread(), -1, true);
    // The collector does not count the binding to a tag as a reference.
    lua_ref(context.thread(), -1);
    lua_setuserdatametatable(context.thread(), std::to_underlying(tag));
}

}  // namespace script::binding
