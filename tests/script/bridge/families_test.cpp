/*
 * Holds the registered script methods against a written list of their names. The list is split at
 * white space, the names are gathered from every family, and the two are compared as unordered
 * collections. Neither the order of the families nor the order inside one matters, but a missing,
 * extra or repeated name fails the test. Whoever adds or removes a method has to change the list
 * along with it.
 */
#include "script/bridge/families.h"

#include <iterator>
#include <sstream>

#include <gmock/gmock.h>

namespace script::bridge {
namespace {

/// A method hides every property and child of its name, so one too many breaks places as one too few does.
constexpr const char* kEveryMethod = R"(
    AddAsync AddCoreScriptLocal AddProfilingCheckpoint AddSpecialKey AdjustSpeed AdjustWeight ApplyLayout
    Bind BindAndFire CaptureFocus ChangeState Click ClickSilhouette ClickTexture Clone CreateLocalPlayer
    DefineFastFlag DefineFastInt DefineFastString Destroy FindFirstAncestor FindFirstAncestorOfClass
    FindFirstAncestorWhichIsA FindFirstChild FindFirstChildOfClass FindFirstChildWhichIsA FindPartOnRay
    FindPartOnRayWithIgnoreList FindService Fire FireAllClients FireClient FireServer FormatByKey
    GamepadSupports GenerateGUID GetAsync GetBaseCategories GetBaseSets GetChildren GetClientCount
    GetClientId GetCollection GetConnectedGamepads GetCoreGuiEnabled GetDataStore GetDescendants
    GetErrorMessage GetFFlag GetFVariable GetFailedRequests GetFastFlag GetFastInt GetFastString
    GetFocusedTextBox GetFreeDecals GetFreeModels GetFriendStatus GetFriends GetFriendsOnline GetFullName
    GetGameSessionID GetGamepadConnected GetGlobalDataStore GetGuiInset GetHashMap GetImageForKeyCode
    GetItem GetLastInputType GetLogHistory GetMaxQualityLevel GetMicDevice GetMicDevices GetMotor GetMouse
    GetMouseLocation GetNavigationGamepads GetObjects GetOrderedDataStore GetPartsObscuringTarget
    GetPlatform GetPlayerByUserId GetPlayerFromCharacter GetPlayers GetPropertyChangedSignal GetQueue
    GetRangeAsync GetRenderCFrame GetResolutionScale GetScreenResolution GetService GetSortedMap
    GetSpeakerDevice GetSpeakerDevices GetState GetStateEnabled GetStringForKeyCode GetTeams
    GetTopbarTransparency GetTranslator GetUserSets GetValue GetVerb GetZiduvoVersion HasItem HttpGet
    HttpPost IncrementAsync Invoke InvokeClient InvokeServer IsA IsAncestorOf IsDefaultLoadingGuiRemoved
    IsDescendantOf IsFinishedReplicating IsFocused IsFriendsWith IsKeyDown IsMotorSupported
    IsMouseButtonPressed IsNavigationGamepad IsTenFootInterface IsVibrationSupported IsVoiceEnabledForUserId
    IsVoiceEnabledForUserIdAsync JSONDecode JSONEncode Kick LoadAnimation LoadAsset LoadAssetVersion
    LoadCharacter LoadCharacterBlocking Move Pause Play ReadAsync ReleaseDODEventStream ReleaseFocus
    RemoveAsync RemoveDefaultLoadingScreen RemoveItem RemoveSpecialKey ReportCounter ReportInfluxSeries
    ReportStats Resume ScreenPointToRay SendEventDeferred SendEventImmediately SetAsync SetBaseUrl
    SetCoreGuiEnabled SetDODEvent SetDODEventStream SetDefaultLoadingGuiRemoved SetDesiredAngle
    SetErrorMessage SetItem SetMaxVelocity SetMenuIsOpen SetMicDevice SetMotor SetSpeakerDevice
    SetStateEnabled SetTopbarTransparency SetUniverseId SetVerb Stop ToggleFullscreen TrackEvent
    TweenPosition TweenSize TweenSizeAndPosition UpdateAsync UpdateHeartbeatObject ViewportPointToRay
    VoiceChatGetState VoiceChatSetMuteState __m_Create __m_GetProductInfo __m_GetTextSize __m_IsClient
    __m_IsEdit __m_IsLoaded __m_IsRunMode __m_IsRunning __m_IsServer __m_IsStudio
    __m_ReportToDiagByCountryCode __m_RequestFriendship __m_RequestInternal __m_RevokeFriendship
    __m_SetGlobalGuiInset bind bindAndFire children findFirstChild flush getChildren getItem hasItem isA
    loadAsset remove removeItem service setItem)";

// Names are compared by exact text, so `Bind` and `bind`, or `GetChildren`, `getChildren` and
// `children`, are separate entries, and each needs its own registration.
TEST(Families, RegisterEveryMethodOnceAndNoOther) {
    std::istringstream words(kEveryMethod);
    // Reading words from a stream skips any run of spaces and line breaks, so the indentation and
    // wrapping of the list have no effect on the names.
    const std::vector<std::string> expected(std::istream_iterator<std::string>(words), {});
    // A vector rather than a set, because a set would swallow a name that two families register,
    // and the test could no longer see the repeat.
    std::vector<std::string> registered;
    for (const auto family : kFamilies) {
        for (const Method& method : family()) registered.emplace_back(method.name);
    }
    // The matcher pairs the elements one to one. If a name is registered twice and listed once,
    // the second has no partner, and the failure names it.
    EXPECT_THAT(registered, testing::UnorderedElementsAreArray(expected));
}

}  // namespace
}  // namespace script::bridge
