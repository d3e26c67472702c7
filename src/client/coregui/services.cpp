#include "client/coregui/services.h"

#include "base/site_config.h"
#include "client/coregui/tree.h"

namespace client::coregui {
namespace {

using dod::Id;
using dod::Name;
using dod::dom::Dom;
using dod::types::CFrame;
using dod::types::Enum;
using dod::types::UDim2;

void add_children(Dom& dom, Id parent, Name class_name, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) child(dom, parent, class_name, name);
}

void add_core_remotes(Dom& dom) {
    const Id storage = service(dom, "ZiduvoReplicatedStorage"_name);
    add_children(dom, storage, "RemoteFunction"_name,
                 {"GetFollowRelationships", "GetServerVersion", "SetDialogInUse"});
    add_children(dom, storage, "RemoteEvent"_name,
                 {"CanChatWith", "FollowRelationshipChanged", "NewFollower", "NewPlayerGroupDetails",
                  "SetPlayerBlockList", "UpdatePlayerBlockList"});
}

void add_control_frames(Dom& dom, Id gui) {
    const auto clear_frame = [&](Id parent, std::string_view name, UDim2 size) {
        return set_all(dom, child(dom, parent, "Frame"_name, name),
                       {{"Size"_name, size}, {"BackgroundTransparency"_name, 1.0f}});
    };
    const Id controls = clear_frame(gui, "ControlFrame", {{1, 0}, {1, 0}});
    dom.set(clear_frame(controls, "BottomLeftControl", {{0, 130}, {0, 46}}), "Position"_name,
            UDim2{{0, 0}, {1, -46}});
    dom.set(clear_frame(controls, "BottomRightControl", {{0, 180}, {0, 41}}), "Position"_name,
            UDim2{{1, -180}, {1, -41}});
    clear_frame(controls, "TopLeftControl", {{0.05f, 0}, {0.05f, 0}});
}

void add_settings(Dom& dom) {
    const Id settings = service(dom, "GlobalSettings"_name, "settings");
    set_all(dom, child(dom, settings, "UserGameSettings"_name, "UserGameSettings"),
            {{"SavedQualityLevel"_name, Enum{0}},
             {"MasterVolume"_name, 0.5f},
             {"AllTutorialsDisabled"_name, false},
             {"ControlMode"_name, Enum{0}},
             {"ComputerMovementMode"_name, Enum{0}},
             {"ComputerCameraMovementMode"_name, Enum{0}},
             {"TouchMovementMode"_name, Enum{0}},
             {"TouchCameraMovementMode"_name, Enum{0}},
             {"RotationType"_name, Enum{0}},
             {"MouseSensitivity"_name, 1.0f},
             {"StudioModeGuiHidden"_name, false}});

    constexpr std::pair<std::string_view, std::string_view> kGroups[] = {
        {"RenderSettings", "Rendering"},
        {"DebugSettings", "Diagnostics"},
        {"TaskScheduler", "Task Scheduler"},
        {"GameSettings", "Game Options"},
        {"PhysicsSettings", "Physics"},
        {"NetworkSettings", "Network"},
        {"LuaSettings", "Lua"},
    };
    for (const auto& [class_name, name] : kGroups) child(dom, settings, Name(class_name), name);
}

void add_chat_remotes(Dom& dom) {
    const Id folder =
        child(dom, service(dom, "ReplicatedStorage"_name), "Folder"_name, "DefaultChatSystemChatEvents");
    add_children(
        dom, folder, "RemoteEvent"_name,
        {"OnNewMessage", "OnMessageDoneFiltering", "OnNewSystemMessage", "OnChannelJoined", "OnChannelLeft",
         "OnMuted", "OnUnmuted", "OnMainChannelSet", "SayMessageRequest", "SetBlockedUserIdsRequest",
         "MutePlayerRequest", "UnMutePlayerRequest", "ChannelNameColorUpdated"});
    child(dom, folder, "RemoteFunction"_name, "GetInitDataRequest");
}

void add_input(Dom& dom) {
    set_all(dom, service(dom, "UserInputService"_name),
            {{"MouseIconEnabled"_name, true},
             {"OverrideMouseIconBehavior"_name, Enum{0}},
             {"TouchEnabled"_name, false},
             {"KeyboardEnabled"_name, true},
             {"MouseEnabled"_name, true},
             {"GamepadEnabled"_name, false},
             {"VREnabled"_name, false},
             {"AccelerometerEnabled"_name, false},
             {"GyroscopeEnabled"_name, false}});
}

void add_camera(Dom& dom) {
    constexpr CFrame kSeat{.position = {0, 5, 20}};
    const Id workspace = service(dom, "Workspace"_name);
    const Id camera = set_all(dom, child(dom, workspace, "Camera"_name, "Camera"),
                              {{"FieldOfView"_name, 70.0f},
                               {"CameraType"_name, Enum{0}},
                               {"HeadScale"_name, 1.0f},
                               {"CFrame"_name, kSeat},
                               {"CoordinateFrame"_name, kSeat},
                               {"Focus"_name, CFrame{}}});
    dom.set(workspace, "CurrentCamera"_name, dod::types::Ref{camera});
}

void add_game_services(Dom& dom) {
    set_all(dom, service(dom, "Players"_name),
            {{"ClassicChat"_name, true},
             {"BubbleChat"_name, false},
             {"CharacterAutoLoads"_name, true},
             {"MaxPlayers"_name, 32}});
    set_all(dom, service(dom, "ContentProvider"_name),
            {{"BaseUrl"_name, std::string(base::kSiteBase) + "/"}, {"RequestQueueSize"_name, 0}});
    for (const Name plain : {"GuiService"_name, "HapticService"_name, "ContextActionService"_name,
                             "TweenService"_name, "RunService"_name, "StarterGui"_name}) {
        service(dom, plain);
    }
    const Id starter_player = service(dom, "StarterPlayer"_name);
    for (const Name folder : {"StarterPlayerScripts"_name, "StarterCharacterScripts"_name}) {
        child(dom, starter_player, folder, folder.text());
    }
    service(dom, "StarterPack"_name);
}

}  // namespace

Sockets furnish(Dom& dom) {
    const Id core_gui = service(dom, "CoreGui"_name);
    add_core_remotes(dom);
    child(dom, core_gui, "LocalizationTable"_name, "CoreScriptLocalization");
    const Id gui = child(dom, core_gui, "ScreenGui"_name, "ZiduvoGui");
    add_control_frames(dom, gui);
    add_settings(dom);
    add_chat_remotes(dom);
    set_all(dom, service(dom, "LocalizationService"_name),
            {{"ZiduvoLocaleId"_name, "en-us"}, {"SystemLocaleId"_name, "en-us"}});
    service(dom, "ScriptContext"_name);
    add_input(dom);
    add_camera(dom);
    add_game_services(dom);
    return {core_gui, child(dom, gui, "Folder"_name, "Modules")};
}

}  // namespace client::coregui
