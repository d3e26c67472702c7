/*
 * Works out the level that a class or member demands and compares it with the highest level an
 * identity reaches. Member levels are the maximum of an exact-class override, the listed level and
 * usually the level of the class; assignment takes the maximum with a write override as well. The
 * may_ functions add no rules of their own and only pass these levels to can.
 */
#include "script/reflection/security.h"

#include <algorithm>
#include <span>
#include <utility>

#include <fmt/format.h>

#include "script/reflection/bindings.h"
#include "script/reflection/tables.h"

namespace script::security {
namespace {

// Anyone may fetch these, and their class level does not reach their members.
bool is_server_side(std::string_view class_name) {
    constexpr std::string_view kServerSide[] = {"ServerStorage", "ZivaDirezAzazuzi", "MessagingService",
                                                "MemoryStoreService", "ServerScriptService"};
    return std::ranges::find(kServerSide, class_name) != std::end(kServerSide);
}

// Matches the class name exactly, so a row says nothing about derived classes. The first matching
// row counts, and kNone for no match leaves the callers' maximum unchanged.
Level override_level(std::span<const tables::MemberLevelRow> rows, std::string_view class_name,
                     std::string_view member) {
    const auto row = std::ranges::find_if(rows, [&](const tables::MemberLevelRow& candidate) {
        return candidate.member == member && candidate.class_name == class_name;
    });
    return row == rows.end() ? kNone : row->level;
}

Level listed_level(std::string_view class_name, std::string_view member) {
    // A name listed both as a method and as a property takes the method's level.
    if (const bindings::MethodRow* method = bindings::method(class_name, member)) return method->level;
    const Level level = bindings::property(class_name, member);
    // kUnlisted is 7, above the 6 that the strongest identity reaches, so passing it on would
    // close unlisted members to everyone.
    return level == bindings::kUnlisted ? kNone : level;
}

}  // namespace

std::string_view name_of(Identity identity) {
    constexpr std::string_view kNames[] = {
        "Anonymous",        "LocalGui",    "GameScript",   "GameScriptInTarnelPlace",
        "TarnelGameScript", "CommandLine", "StudioPlugin", "WebService",
        "Replicator",       "JobService"};
    // Indexed by the enumerator's number, so the names must keep the order of Identity.
    return kNames[std::to_underlying(identity)];
}

std::string_view level_name(Level level) {
    constexpr std::string_view kNames[] = {"None",
                                           "PluginSecurity",
                                           "TarnelPlaceSecurity",
                                           "LocalUserSecurity",
                                           "WritePlayerSecurity",
                                           "TarnelScriptSecurity",
                                           "TarnelSecurity"};
    // Levels above kTarnel share the last name, which keeps the index in range: 7 reads as
    // "TarnelSecurity".
    return kNames[std::min(level, kTarnel)];
}

Level class_permission(std::string_view class_name) {
    const auto row = std::ranges::find(tables::kClassLevels, class_name, &tables::ClassLevelRow::class_name);
    return row == tables::kClassLevels.end() ? kNone : row->level;
}

Level member_permission(std::string_view class_name, std::string_view member) {
    // For SetIsPlayerAuthenticationRequired of NetworkServer the override gives 6 and the class 5,
    // so the result is 6.
    const Level own = std::max(override_level(tables::kMemberOverrides, class_name, member),
                               listed_level(class_name, member));
    return is_server_side(class_name) ? own : std::max(own, class_permission(class_name));
}

Level assign_permission(std::string_view class_name, std::string_view member) {
    // Assigning Name of Player needs at least 4 from its write override, so LocalGui, which
    // reaches 3, is refused.
    return std::max(member_permission(class_name, member),
                    override_level(tables::kWriteOverrides, class_name, member));
}

bool may_create(Identity identity, std::string_view class_name) {
    // Asks for the class level itself, not fetch_level: creating a ServerStorage needs 2, while
    // fetching it needs none.
    return can(identity, class_permission(class_name));
}

Level fetch_level(std::string_view class_name) {
    return is_server_side(class_name) ? kNone : class_permission(class_name);
}

bool may_fetch(Identity identity, std::string_view class_name) {
    return can(identity, fetch_level(class_name));
}

bool may_touch(Identity identity, std::string_view class_name, std::string_view member) {
    return can(identity, member_permission(class_name, member));
}

bool may_assign(Identity identity, std::string_view class_name, std::string_view member) {
    return can(identity, assign_permission(class_name, member));
}

std::string refusal(std::string_view class_name, std::string_view member, Level level) {
    return fmt::format("{} (of {}) requires {}", member, class_name, level_name(level));
}

}  // namespace script::security
