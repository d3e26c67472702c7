/*
 * Supplies the level rows that security reads for whole classes, for single members and for
 * assignment alone. Rows are found by exact, case-sensitive names, and the first match counts.
 * Member and write rows enter a maximum, so they can raise a level but not lower it. The numbers
 * are those of the Level constants, from 1 for kPlugin to 6 for kTarnel.
 */
#include "script/reflection/tables.h"

namespace script::tables {
namespace {

// clang-format off
constexpr ClassLevelRow kClassRows[] = {
    {"ThumbnailGenerator", 6},
    {"NetworkServer", 5},
    {"NetworkClient", 5},
    {"NetworkPeer", 5},
    {"ScriptContext", 5},
    {"ScriptInformationProvider", 5},
    {"CoreGui", 5},
    {"CorePackages", 5},
    {"ZiduvoReplicatedStorage", 5},
    {"ZivaDirezAzazuzi", 5},
    {"MessagingService", 5},
    {"MemoryStoreService", 5},
    {"PlatformService", 5},
    {"ZiduvoPluginGuiService", 1},
    {"StudioService", 1},
    {"ChangeHistoryService", 1},
    {"ServerScriptService", 2},
    {"ServerStorage", 2},
};

// A row matters only where it exceeds the member's other levels. Start of NetworkServer is 5 here
// and its class is 5 already, while SetIsPlayerAuthenticationRequired goes up to 6.
constexpr MemberLevelRow kOverrideRows[] = {
    {"Player", "GetFriendStatus", 5},
    {"Player", "RequestFriendship", 5},
    {"Player", "RevokeFriendship", 5},
    {"DataModel", "SetPlaceID", 6},
    {"DataModel", "Load", 6},
    {"DataModel", "GetObjects", 5},
    {"DataModel", "SetUniverseId", 6},
    {"DataModel", "Shutdown", 5},
    {"DataModel", "HttpGet", 5},
    {"DataModel", "HttpPost", 5},
    {"DataModel", "OpenScreenshotsFolder", 3},
    {"Players", "SetAbuseReportUrl", 5},
    {"Players", "MaxPlayersInternal", 5},
    {"Players", "PreferredPlayersInternal", 5},
    {"Players", "GetGameSessionID", 5},
    {"ContentProvider", "SetBaseUrl", 5},
    {"KeyframeSequenceProvider", "GetKeyframeSequenceById", 5},
    {"RZSTexturePackGenerator", "GenerateTexturePack", 6},
    {"ThumbnailGenerator", "ClickSilhouette", 6},
    {"BadgeService", "SetPlaceId", 5},
    {"BadgeService", "SetIsBadgeLegalUrl", 5},
    {"InsertService", "SetBaseSetsUrl", 5},
    {"InsertService", "SetUserSetsUrl", 5},
    {"InsertService", "SetCollectionUrl", 5},
    {"InsertService", "SetAssetUrl", 5},
    {"InsertService", "SetAssetVersionUrl", 5},
    {"ScriptInformationProvider", "SetAssetUrl", 5},
    {"NetworkServer", "Start", 5},
    {"NetworkServer", "Stop", 5},
    {"NetworkServer", "SetIsPlayerAuthenticationRequired", 6},
    {"ThumbnailGenerator", "Click", 6},
    {"ThumbnailGenerator", "ClickTexture", 6},
};

// Reading these properties is not affected. Both spellings of the id need a row because the lookup
// tells upper from lower case.
constexpr MemberLevelRow kWriteRows[] = {
    {"Player", "userId", 4},
    {"Player", "UserId", 4},
    {"Player", "Name", 4},
};
// clang-format on

}  // namespace

// constinit has the spans set at compile time, so static initializers in other files can read them
// in any order. They view the arrays above, which live as long as the program.
constinit const std::span<const ClassLevelRow> kClassLevels = kClassRows;
constinit const std::span<const MemberLevelRow> kMemberOverrides = kOverrideRows;
constinit const std::span<const MemberLevelRow> kWriteOverrides = kWriteRows;

}  // namespace script::tables
