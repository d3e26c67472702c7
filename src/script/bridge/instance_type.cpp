/*
 * Builds the metatable behind every instance that scripts hold: `look_up` answers reads, `assign`
 * takes writes, and each family adds its methods. CountedInstance, a second tag, shares that
 * metatable and differs in its destructor, which gives the input object back.
 */
#include "script/bridge/instance_type.h"

#include "script/binding/userdata_type.h"
#include "script/bridge/assignment.h"
#include "script/bridge/families.h"
#include "script/bridge/lookup.h"
#include "script/bridge/member.h"

namespace script::bridge {
namespace {

std::string_view to_text(const Handle& self) {
    return self.dom().name(self.id());
}
bool equals(const Handle& self, const Handle& other) {
    return self == other;
}

constexpr Method kOperators[] = {
    {"__newindex", assign},
    {"__tostring", bind<to_text>},
    {"__eq", bind<equals>},
};

// Runs when a counted handle is freed. It reaches the runtime through the handle, so the runtime
// must outlive the Lua state.
void release_counted(lua_State*, void* record) {
    const Handle& handle = *static_cast<const Handle*>(record);
    handle.runtime().input_objects().release(handle.id());
}

}  // namespace

void define_instance_type(Context context) {
    binding::define_tag(context, Tag::Instance, {.operators = kOperators}, look_up);
    install_stubs(context);
    declare_listed_members();
    for (const auto family : kFamilies) binding::add_methods(context, Tag::Instance, family());

    // Borrows the table that `define_tag` made, so it must come after that call.
    lua_State* thread = context.thread();
    lua_getuserdatametatable(thread, std::to_underlying(Tag::Instance));
    lua_setuserdatametatable(thread, std::to_underlying(Tag::CountedInstance));
    lua_setuserdatadtor(thread, std::to_underlying(Tag::CountedInstance), release_counted);
}

}  // namespace script::bridge
