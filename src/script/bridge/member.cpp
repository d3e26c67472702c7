#include "script/bridge/member.h"

#include <algorithm>

#include "base/text.h"
#include "script/bridge/computed.h"
#include "script/core/events.h"
#include "script/reflection/classes.h"
#include "script/reflection/enums.h"
#include "script/reflection/tables.h"

namespace script::bridge {
namespace {

/// Scripts invent classes and keys, so the cache starts afresh at this size.
constexpr std::size_t kMostCached = 8192;

struct Renaming {
    std::string_view key;
    const char* name;
};

/// Methods that are registered with "__m_" before their name, so that they hide no property and no child.
constexpr std::string_view kPrefixedMethods[] = {
    "Create",
    "GetProductInfo",
    "GetTextSize",
    "IsClient",
    "IsEdit",
    "IsLoaded",
    "IsRunMode",
    "IsRunning",
    "IsServer",
    "IsStudio",
    "ReportToDiagByCountryCode",
    "RequestFriendship",
    "RequestInternal",
    "RevokeFriendship",
    "SetGlobalGuiInset",
};

/// Methods that are global functions of the state.
constexpr Renaming kGlobalForwards[] = {
    {"WaitForChild", "__wait_for_child"},
    {"WaitForDescendant", "__wait_for_child"},
    {"BindCoreAction", "__bind_core_action"},
    {"BindAction", "__bind_core_action"},
    {"BindCoreActionAtPriority", "__bind_core_action"},
    {"BindActionAtPriority", "__bind_core_action"},
    {"BindActionToInputTypes", "__bind_core_action"},
    {"BindToRenderStep", "__bind_render_step"},
    {"Chat", "__chat"},
    {"RegisterSetCore", "__register_set_core"},
    {"RegisterGetCore", "__register_get_core"},
    {"SetCore", "__set_core"},
    {"GetCore", "__get_core"},
    {"UnbindFromRenderStep", "__unbind_render_step"},
    {"BindCoreActionToInputTypes", "__bind_core_action"},
    {"UnbindCoreAction", "__unbind_core_action"},
    {"UnbindAction", "__unbind_core_action"},
};

/// The old names of methods.
constexpr Renaming kMethodAliases[] = {
    {"breakJoints", "BreakJoints"},
    {"children", "GetChildren"},
    {"clone", "Clone"},
    {"destroy", "Destroy"},
    {"findFirstChild", "FindFirstChild"},
    {"getChildren", "GetChildren"},
    {"getMass", "GetMass"},
    {"getPlayerFromCharacter", "GetPlayerFromCharacter"},
    {"getPlayers", "GetPlayers"},
    {"getService", "GetService"},
    {"isA", "IsA"},
    {"isAncestorOf", "IsAncestorOf"},
    {"isDescendantOf", "IsDescendantOf"},
    {"localPlayer", "LocalPlayer"},
    {"makeJoints", "MakeJoints"},
    {"playerFromCharacter", "GetPlayerFromCharacter"},
    {"remove", "Remove"},
    {"waitForChild", "WaitForChild"},
};

constexpr Renaming kLegacyTwins[] = {
    {"Color", "Color3"},
    {"Color3", "Color"},
    {"CFrame", "CoordinateFrame"},
    {"CoordinateFrame", "CFrame"},
};

/// Enum-typed properties of exactly these classes.
constexpr tables::EnumPropertyRow kSpecialEnums[] = {
    {"Part", "Shape", "PartType"},
    {"BasePart", "Shape", "PartType"},
    {"Frame", "Style", "FrameStyle"},
    {"TextButton", "Style", "ButtonStyle"},
    {"ImageButton", "Style", "ButtonStyle"},
    {"Humanoid", "RigType", "HumanoidRigType"},
    {"Lighting", "Technology", "Technology"},
};

const char* renamed(std::span<const Renaming> rows, std::string_view key) {
    const auto row = std::ranges::find(rows, key, &Renaming::key);
    return row == rows.end() ? nullptr : row->name;
}

/// The name of an enum type in a text that lives for ever; none if there is no such type.
std::optional<std::string_view> known_enum(std::string_view type) {
    const std::span<const enums::Item> items = enums::items_of(type);
    return items.empty() ? std::nullopt : std::optional(items.front().type);
}

Member::Write write_rule(std::string_view class_name, std::string_view key) {
    using enum Member::Write;
    if (key == "ClassName" || key == "Source" || key == "Capabilities") return ReadOnly;
    // The client starts scripts from this spelling too.
    if (key == "source" && classes::is_a(class_name, "LuaSourceContainer")) return ReadOnly;
    if (key == "OnInvoke" || key == "OnServerInvoke" || key == "OnClientInvoke") return Callback;
    if (key == "Parent") return Parent;
    return key == "Name" ? Name : Property;
}

Member describe(std::string_view class_name, std::string_view key, std::optional<dod::Name> name) {
    Member member{
        .name = name,
        .computed = computed_member(class_name, key),
        .read_level = security::member_permission(class_name, key),
        .write_level = security::assign_permission(class_name, key),
        .write = write_rule(class_name, key),
        .fallback = defaults::of(class_name, key),
        .enum_type = enum_for(class_name, key),
        .twin = legacy_twin(key),
        .global = renamed(kGlobalForwards, key),
        .alias = renamed(kMethodAliases, key),
        .listed = bindings::method(class_name, key),
    };
    // A click hands the verb to the client, which may exit or write a screenshot.
    if (key == "Verb") member.write_level = std::max(member.write_level, security::kTarnelScript);
    // The engine fires only the capitalised spelling of an event.
    if (runtime::is_event(class_name, key))
        member.event = dod::Name(capitalised(key).value_or(std::string(key)));
    if (std::ranges::count(kPrefixedMethods, key) > 0)
        member.prefixed = atoms::declare("__m_" + std::string(key));
    return member;
}

}  // namespace

const Member& MemberCache::find_or_add(dod::Name class_name, const Key& key) {
    if (key.atom == atoms::kUnknown)
        return uncached_ = describe(class_name.text(), key.text, dod::Name::find(key.text));
    if (members_.size() == kMostCached) {
        members_.clear();
        recent_.fill({});
    }
    const std::uint64_t wanted = slot(class_name, key);
    const auto [entry, is_new] = members_.try_emplace(wanted);
    if (is_new) entry->second = describe(class_name.text(), key.text, dod::Name(key.text));
    recent_[place_of(wanted)] = {wanted, &entry->second};
    return entry->second;
}

void declare_listed_members() {
    const auto declare = [](const auto rows) {
        for (const auto& row : rows) atoms::declare(row.member);
    };
    declare(tables::kProperties);
    declare(tables::kMainDefaults);
    declare(tables::kBaseDefaults);
    declare(tables::kEvents);
    declare(tables::kMethods);
}

std::optional<std::string_view> enum_for(std::string_view class_name, std::string_view property) {
    if (const auto listed = bindings::enum_of(class_name, property).and_then(known_enum)) return listed;
    for (const tables::EnumPropertyRow& row : kSpecialEnums) {
        if (row.class_name == class_name && row.member == property) return row.enum_type;
    }
    return known_enum(property);
}

std::optional<dod::Name> legacy_twin(std::string_view property) {
    const char* twin = renamed(kLegacyTwins, property);
    return twin ? std::optional(dod::Name(twin)) : std::nullopt;
}

std::optional<std::string> capitalised(std::string_view key) {
    if (key.empty() || base::to_upper(key.front()) == key.front()) return std::nullopt;
    return base::to_upper(key.front()) + std::string(key.substr(1));
}

}  // namespace script::bridge
