#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Who may use which class and member of the engine API. Pure functions over constant tables.
namespace script::security {

/// What a class or member demands of a script, from `kNone` to `kTarnel`.
using Level = std::uint8_t;

inline constexpr Level kNone = 0;
inline constexpr Level kPlugin = 1;
inline constexpr Level kTarnelPlace = 2;
inline constexpr Level kLocalUser = 3;
inline constexpr Level kWritePlayer = 4;
inline constexpr Level kTarnelScript = 5;
inline constexpr Level kTarnel = 6;

/// On whose behalf a script runs.
enum class Identity : std::uint8_t {
    Anonymous,
    LocalGui,
    GameScript,
    GameScriptInTarnelPlace,
    TarnelGameScript,
    CommandLine,
    StudioPlugin,
    WebService,
    Replicator,
    JobService,
};

/// Whether the identity reaches the level.
constexpr bool can(Identity identity, Level level) {
    constexpr Level kHighest[] = {kNone,      kLocalUser, kNone,   kTarnelPlace,  kTarnelScript,
                                  kLocalUser, kPlugin,    kTarnel, kTarnelScript, kTarnel};
    return kHighest[static_cast<std::uint8_t>(identity)] >= level;
}

/// The identity's name, such as "GameScript".
std::string_view name_of(Identity identity);

/// The level's name as refusals spell it, such as "PluginSecurity".
std::string_view level_name(Level level);

/// The level of exactly this class; subclasses do not inherit it.
Level class_permission(std::string_view class_name);

/// The level needed to read or call a member, listed or not.
Level member_permission(std::string_view class_name, std::string_view member);

/// The level needed to assign a property; never below `member_permission`.
Level assign_permission(std::string_view class_name, std::string_view member);

/// Whether the identity may make an instance of the class.
bool may_create(Identity identity, std::string_view class_name);

/// The level needed to fetch the service: none for the server-side services, which everyone may fetch.
Level fetch_level(std::string_view class_name);

/// Whether the identity may fetch the service. GetService asks `can` of the level that its runtime
/// remembers, so a rule belongs in `fetch_level`, not here.
bool may_fetch(Identity identity, std::string_view class_name);

/// Whether the identity may read or call the member.
bool may_touch(Identity identity, std::string_view class_name, std::string_view member);

/// Whether the identity may assign the property.
bool may_assign(Identity identity, std::string_view class_name, std::string_view member);

/// What a refused script is told: "Load (of DataModel) requires TarnelSecurity".
std::string refusal(std::string_view class_name, std::string_view member, Level level);

}  // namespace script::security
