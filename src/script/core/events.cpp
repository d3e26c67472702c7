/*
 * Tells which members of a class are events, by joining two sources: the table of class and event
 * names below, and the rows that the reflection data holds. A question about one member goes to an
 * index over the table first, and to the bindings only when that finds nothing. The two functions
 * that list names gather them from both sources instead, then sort them and drop the repeats,
 * because one name can stand in several rows. An event that the reflection data lacks therefore
 * needs only a row in the table to be known to all three functions.
 */
#include "script/core/events.h"

#include <algorithm>
#include <span>

#include "script/reflection/bindings.h"
#include "script/reflection/member_index.h"
#include "script/reflection/tables.h"

namespace script::runtime {
namespace {

/// The events that the engine knows of, besides those that the API lists.
constexpr tables::EventRow kEngineEvents[] = {
    {"Instance", "Changed"},
    {"Instance", "ChildAdded"},
    {"Instance", "ChildRemoved"},
    {"Instance", "DescendantAdded"},
    {"Instance", "DescendantRemoving"},
    {"Instance", "AncestryChanged"},
    {"Instance", "Destroying"},
    {"UserInputService", "InputBegan"},
    {"UserInputService", "InputChanged"},
    {"UserInputService", "InputEnded"},
    {"UserInputService", "TouchStarted"},
    {"UserInputService", "TouchMoved"},
    {"UserInputService", "TouchEnded"},
    {"UserInputService", "TouchTap"},
    {"UserInputService", "GamepadConnected"},
    {"UserInputService", "GamepadDisconnected"},
    {"UserInputService", "JumpRequest"},
    {"UserInputService", "WindowFocused"},
    {"UserInputService", "WindowFocusReleased"},
    {"UserInputService", "LastInputTypeChanged"},
    {"UserInputService", "TextBoxFocused"},
    {"UserInputService", "TextBoxFocusReleased"},
    {"GuiService", "MenuOpened"},
    {"GuiService", "MenuClosed"},
    {"GuiService", "KeyPressed"},
    {"GuiService", "SafeZoneOffsetsChanged"},
    {"GuiService", "ShowLeaveConfirmation"},
    {"GuiService", "EscapeKeyPressed"},
    {"GuiService", "SpecialKeyPressed"},
    {"GuiService", "ErrorMessageChanged"},
    {"GuiService", "UiMessageChanged"},
    {"GuiService", "BrowserWindowClosed"},
    {"ContextActionService", "BoundActionAdded"},
    {"ContextActionService", "BoundActionChanged"},
    {"ContextActionService", "BoundActionRemoved"},
    {"ContextActionService", "LocalToolEquipped"},
    {"GuiObject", "InputBegan"},
    {"GuiObject", "InputChanged"},
    {"GuiObject", "InputEnded"},
    {"GuiObject", "MouseEnter"},
    {"GuiObject", "MouseLeave"},
    {"GuiObject", "MouseMoved"},
    {"TextButton", "MouseButton1Click"},
    {"TextButton", "MouseButton1Down"},
    {"TextButton", "MouseButton1Up"},
    {"TextButton", "Activated"},
    {"ImageButton", "MouseButton1Click"},
    {"ImageButton", "MouseButton1Down"},
    {"ImageButton", "MouseButton1Up"},
    {"ImageButton", "Activated"},
    {"TextBox", "FocusLost"},
    {"TextBox", "Focused"},
    {"RunService", "RenderStepped"},
    {"RunService", "Stepped"},
    {"RunService", "Heartbeat"},
    {"DataModel", "Close"},
    {"DataModel", "GraphicsQualityChangeRequest"},
    {"DataModel", "ScreenshotReady"},
    {"GameSettings", "VideoRecordingChangeRequest"},
    {"GameSettings", "FullscreenChanged"},
    {"GameSettings", "PerformanceStatsVisibleChanged"},
    {"UserGameSettings", "VideoRecordingChangeRequest"},
    {"UserGameSettings", "FullscreenChanged"},
    {"UserGameSettings", "PerformanceStatsVisibleChanged"},
    {"UserGameSettings", "StudioModeChanged"},
    {"UserGameSettings", "Changed"},
    {"Players", "PlayerAdded"},
    {"Players", "PlayerRemoving"},
    {"Players", "PlayerConnecting"},
    {"Players", "PlayerDisconnecting"},
    {"Players", "PlayerMembershipChanged"},
    {"Players", "FriendRequestEvent"},
    {"Players", "GameAnnounce"},
    {"Players", "PlayerChatted"},
    {"Player", "Chatted"},
    {"Player", "CharacterAdded"},
    {"Player", "CharacterRemoving"},
    {"Player", "Idled"},
    {"BadgeService", "OnBadgeAwarded"},
    {"BadgeService", "BadgeAwarded"},
    {"PointsService", "PointsAwarded"},
    {"PointsService", "PointsAwardedFinished"},
    {"LocalizationService", "AutoTranslateWillRun"},
    {"MarketplaceService", "PromptPurchaseRequested"},
    {"MarketplaceService", "PromptProductPurchaseRequested"},
    {"MarketplaceService", "PromptGamePassPurchaseRequested"},
    {"MarketplaceService", "PromptPurchaseFinished"},
    {"MarketplaceService", "PromptGamePassPurchaseFinished"},
    {"MarketplaceService", "PromptProductPurchaseFinished"},
    {"MarketplaceService", "ServerPurchaseVerification"},
    {"MarketplaceService", "PromptBundlePurchaseRequested"},
    {"MarketplaceService", "PromptBundlePurchaseFinished"},
    {"MarketplaceService", "PromptPremiumPurchaseRequested"},
    {"MarketplaceService", "PromptPremiumPurchaseFinished"},
    {"Chat", "Chatted"},
    {"Mouse", "Button1Down"},
    {"Mouse", "Button1Up"},
    {"Mouse", "Button2Down"},
    {"Mouse", "Button2Up"},
    {"Mouse", "Move"},
    {"Mouse", "Idle"},
    {"Mouse", "WheelForward"},
    {"Mouse", "WheelBackward"},
    {"Mouse", "KeyDown"},
    {"Mouse", "KeyUp"},
    {"Part", "Touched"},
    {"Part", "TouchEnded"},
    {"BasePart", "Touched"},
    {"BasePart", "TouchEnded"},
    {"MeshPart", "Touched"},
    {"MeshPart", "TouchEnded"},
    {"WedgePart", "Touched"},
    {"WedgePart", "TouchEnded"},
    {"Humanoid", "Died"},
    {"Humanoid", "Running"},
    {"Humanoid", "Jumping"},
    {"Humanoid", "FreeFalling"},
    {"Humanoid", "StateChanged"},
    {"Humanoid", "HealthChanged"},
    {"NetworkServer", "IncomingConnection"},
    {"NetworkServer", "ClientDisconnected"},
    {"RemoteEvent", "OnServerEvent"},
    {"RemoteEvent", "OnClientEvent"},
    {"BindableEvent", "Event"},
    {"LogService", "MessageOut"},
    {"LogService", "ServerMessageOut"},
    {"Tool", "Activated"},
    {"Tool", "Deactivated"},
    {"Tool", "Equipped"},
    {"Tool", "Unequipped"},
    {"ClickDetector", "MouseClick"},
    {"ClickDetector", "MouseHoverEnter"},
    {"ClickDetector", "MouseHoverLeave"},
    {"GuiButton", "MouseButton1Click"},
    {"GuiButton", "MouseButton1Down"},
    {"GuiButton", "MouseButton1Up"},
};

}  // namespace

// Either source is enough for a yes, so a row that stands in both does no harm. A no always costs
// both lookups.
bool is_event(std::string_view class_name, std::string_view member) {
    // Built on the first call and kept for the rest of the program, so later calls don't pay for
    // indexing the table again. The language makes sure that a static local is set up once, even
    // if two threads make the first call together.
    static const tables::MemberIndex<tables::EventRow> index{kEngineEvents};
    return index.find(class_name, member) != nullptr || bindings::is_event(class_name, member);
}

// Starts from the reflected events and adds the table's, so the result is a fresh vector that the
// caller may change. A class that matches no row of the table still gets what the bindings know of
// it.
std::vector<std::string_view> events_of(std::string_view class_name) {
    std::vector<std::string_view> events = bindings::events_of(class_name);
    for (const tables::EventRow& row : kEngineEvents) {
        // The class asked about comes first and the row's class second, so a row counts for its
        // own class and for those derived from it. Swapped, the test would hand a base class the
        // events of its descendants. The whole table is walked on each call, as the rows of one
        // class need not stand together.
        if (classes::is_a(class_name, row.class_name)) events.push_back(row.member);
    }
    // Sorting has to come before the removal of repeats, because unique drops only equal
    // neighbours. Repeats do occur: a class that is both a Part and a BasePart matches two rows
    // for Touched, and gets that name twice up to here.
    std::ranges::sort(events);
    // What unique returns is the leftover tail, so erasing from its beginning to the end of the
    // vector keeps one of each name.
    events.erase(std::ranges::unique(events).begin(), events.end());
    return events;
}

// Asks nothing about classes: it takes the member of each row in both tables. Names shared by
// unrelated classes fold into one, as with InputBegan, which has a row for UserInputService and
// another for GuiObject.
std::vector<std::string_view> event_names() {
    std::vector<std::string_view> names;
    // The elements of a braced list in a range-for must all have one type, so the array is turned
    // into a span explicitly. Copying a span copies no rows.
    for (const std::span<const tables::EventRow> rows :
         {tables::kEvents, std::span<const tables::EventRow>(kEngineEvents)}) {
        for (const tables::EventRow& row : rows) names.push_back(row.member);
    }
    std::ranges::sort(names);
    // As in `events_of`, this relies on the sort just before it.
    names.erase(std::ranges::unique(names).begin(), names.end());
    return names;
}

}  // namespace script::runtime
