/*
 * Checks the state that the GUI service keeps for the player's window: special keys, the menu,
 * fullscreen, the mouse and the platform name. Calls from the host side change this state, and
 * scripts hear of it through events or read it back. The tests therefore compare both the
 * announced events and the stored values.
 */
#include "script/input/guiservice.h"

#include <gtest/gtest.h>

#include "script/input/service.h"
#include "support/listening_place.h"

namespace script::guiservice {
namespace {

TEST(GuiService, OnlyWantedKeysAndRealChangesAreAnnounced) {
    const support::ListeningPlace place;
    const Context context = place.context();
    place.listen(service_of(place.dom()), "SpecialKeyPressed MenuOpened MenuClosed ShowLeaveConfirmation");
    // A key that was not added first is refused and fires nothing.
    EXPECT_FALSE(press_special_key(context, kChatHotkey));
    // Key 9 has no name of its own, so it is still announced, as Unknown.
    for (const std::uint32_t key : {kChatHotkey, 9u}) {
        add_special_key(place.dom(), key);
        EXPECT_TRUE(press_special_key(context, key));
    }
    EXPECT_EQ(place.heard(), "SpecialKeyPressed(ChatHotkey) SpecialKeyPressed(Unknown)");

    // The menu starts closed, so the first false and the repeated true change nothing, and only
    // one MenuOpened is heard.
    for (const bool open : {false, true, true}) set_menu_open(context, open);
    EXPECT_TRUE(menu_open(place.dom()));
    set_menu_open(context, false);
    show_leave_confirmation(context);
    EXPECT_EQ(place.heard(), "MenuOpened() MenuClosed() ShowLeaveConfirmation()");
}

TEST(GuiService, WishesReadAsDefaultsUntilTheyAreMade) {
    dod::dom::Dom dom;
    EXPECT_FALSE(fullscreen(dom) || mouse_is_pinned(dom) || wants_special_key(dom, 0));
    EXPECT_TRUE(toggle_fullscreen(dom) && fullscreen(dom));
    EXPECT_FALSE(error_message(dom));
    // Locked holds for 1 alone, pinned for 1 and 2; 3 counts as neither.
    for (const std::uint32_t behavior : {0u, 1u, 2u, 3u}) {
        dom.set(input::service_of(dom), "MouseBehavior"_name, dod::types::Enum{behavior});
        EXPECT_EQ(mouse_is_locked(dom), behavior == 1);
        EXPECT_EQ(mouse_is_pinned(dom), behavior == 1 || behavior == 2);
    }
}

TEST(GuiService, ThePlatformIsTheHostsIfItNamesOneExactly) {
    // A host whose platform name the test can change; the other overrides are stubs.
    struct Device : host::Host {
        std::string platform() override { return name; }
        host::Answer<std::string> http_get(std::string_view) override { return ""; }
        host::Answer<std::string> http_post(std::string_view, std::string_view, std::string_view) override {
            return "";
        }
        std::optional<bool> flag(std::string_view) override { return std::nullopt; }
        double stat(std::string_view) override { return 0; }
        std::string version() override { return ""; }

        std::string name;
    };
    const support::ScriptPlace place;
    const auto device = std::make_shared<Device>();
    place.runtime->set_host(device);
    // The match is case-sensitive: "ios" is not "IOS" and falls back to Windows.
    for (const auto [name, item] : {std::pair("IOS", "IOS"), {"ios", "Windows"}, {"", "Windows"}}) {
        // The name changes after the runtime got the host, so the answer has to be looked up at
        // each call rather than kept.
        device->name = name;
        EXPECT_EQ(place.eval("return game:GetPlatform().Name"), item);
    }
}

}  // namespace
}  // namespace script::guiservice
