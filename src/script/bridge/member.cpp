#include "script/bridge/member.h"

#include <algorithm>
#include <limits>
#include <mutex>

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

struct OwnedMethod {
    std::string_view method;
    std::string_view class_name;
};

/// Registered methods whose body serves only the classes of their rows and those derived from them, though
/// the API lists a method of that name for other classes too. On those the listed method answers, at its own
/// level: a place may not stop the run service by stopping a sound.
// clang-format off
constexpr OwnedMethod kMethodsOfSomeClasses[] = {
    {"GetAsync", "GlobalDataStore"},
    {"Pause", "AnimationTrack"},
    {"Pause", "Sound"},
    {"Resume", "Sound"},
    {"Stop", "AnimationTrack"},
    {"Stop", "Sound"},
};
// clang-format on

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

/// A bit for each atom, set where `Member::hides_method` may hold for some class.
std::array<std::uint64_t, (std::numeric_limits<std::int16_t>::max() + 1) / 64> contested_keys{};

void mark_contested_keys() {
    const auto mark = [](std::string_view name) {
        const auto atom = static_cast<std::uint16_t>(atoms::declare(name));
        contested_keys[atom / 64] |= std::uint64_t{1} << atom % 64;
    };
    for (const std::string_view event : runtime::event_names()) mark(event);
    for (const OwnedMethod& row : kMethodsOfSomeClasses) mark(row.method);
}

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

bool hides_method(std::string_view class_name, std::string_view key, const bindings::MethodRow* listed) {
    if (!listed) return runtime::is_event(class_name, key);
    bool owned = false;
    for (const OwnedMethod& row : kMethodsOfSomeClasses) {
        if (row.method != key) continue;
        if (classes::is_a(class_name, row.class_name)) return false;
        owned = true;
    }
    return owned;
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
    member.hides_method = hides_method(class_name, key, member.listed);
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

bool may_hide_a_method(atoms::Atom key) {
    const auto slot = static_cast<std::uint16_t>(key);
    return key >= 0 && (contested_keys[slot / 64] >> slot % 64 & 1) != 0;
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
    static std::once_flag once;
    std::call_once(once, mark_contested_keys);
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
