#include "script/bridge/handle.h"

#include "script/binding/userdata_type.h"
#include "script/core/tree.h"
#include "script/vm/sandbox.h"

namespace script::bridge {
namespace {

struct Owner {
    std::string_view member;
    std::string_view class_name;
};

/// Every instance answers every method, so these must not be had more cheaply through another class.
constexpr Owner kOwners[] = {
    {"HttpGet", "DataModel"},
    {"HttpPost", "DataModel"},
    {"GetObjects", "DataModel"},
    {"GetFriendStatus", "Player"},
    {"RequestFriendship", "Player"},
    {"RevokeFriendship", "Player"},
    {"AddCoreScriptLocal", "ScriptContext"},
};

}  // namespace

std::string Handle::full_name() const {
    return tree::full_name(dom(), id_);
}

Outcome<> Handle::require(std::string_view member) const {
    TRY(require_as(class_name().text(), member));
    const Owner* owner = std::ranges::find(kOwners, member, &Owner::member);
    return owner != std::end(kOwners) ? require_as(owner->class_name, member) : Outcome<>();
}

Outcome<> Handle::require_as(std::string_view class_name, std::string_view member) const {
    const security::Level level = security::member_permission(class_name, member);
    if (security::can(identity_, level)) return {};
    return fail(security::refusal(class_name, member, level));
}

int Handle::push_to(lua_State* thread) const {
    if (!dom().contains(id_)) return binding::push(thread, std::nullopt);
    Handle held = *this;
    held.class_name_ = instance().class_name;
    const bool counted = held.class_name_ == "InputObject"_name;
    binding::push_record(thread, held, counted ? Tag::CountedInstance : Tag::Instance);
    if (counted) runtime_->input_objects().hold(id_);
    return 1;
}

Outcome<> require_client_code(Context context, std::string_view class_name, std::string_view member) {
    // The stack alone proves too little: a place can hand the client's code a table whose metamethod calls
    // a method with arguments of the place's choice, and no function of the place is on the stack then.
    if (binding::holds_client_pass(context) && vm::called_by_client_code(context)) return {};
    return fail(security::refusal(class_name, member, security::kTarnelScript));
}

}  // namespace script::bridge
