#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dod/dom.h"
#include "script/binding/context.h"

/// What scripts and the client tell each other through the properties of GuiService. What takes a constant
/// tree reads the first instance of the class; the rest makes the service if there is none.
namespace script::guiservice {

/// The Enum.SpecialKey number of the key that opens the chat.
inline constexpr std::uint32_t kChatHotkey = 5;

/// The DataModel's GuiService.
dod::Id service_of(dod::dom::Dom& dom);

/// Fires ShowLeaveConfirmation.
void show_leave_confirmation(Context context);

/// Whether the core menu is open.
bool menu_open(dod::dom::Dom& dom);

/// Stores MenuIsOpen, and fires MenuOpened or MenuClosed, if that is a change.
void set_menu_open(Context context, bool open);

/// The same on any instance.
void set_menu_open(Context context, dod::Id service, bool open);

/// The Enum.SpecialKey numbers that scripts want to hear of, in the order in which they asked.
std::vector<std::uint32_t> wanted_keys(const dod::dom::Dom& dom);

/// Replaces that list.
void remember_keys(dod::dom::Dom& dom, std::span<const std::uint32_t> keys);

/// Each searches or edits it.
bool wants_special_key(const dod::dom::Dom& dom, std::uint32_t key);
void add_special_key(dod::dom::Dom& dom, std::uint32_t key);
void remove_special_key(dod::dom::Dom& dom, std::uint32_t key);

/// Fires SpecialKeyPressed if the key is wanted, and answers whether it is.
bool press_special_key(Context context, std::uint32_t key);

/// Whether scripts ask for the whole screen.
bool fullscreen(const dod::dom::Dom& dom);

/// Turns that wish round and answers the new one.
bool toggle_fullscreen(dod::dom::Dom& dom);

/// The Enum.MouseBehavior number of UserInputService.
std::uint32_t mouse_behavior(const dod::dom::Dom& dom);

/// Whether scripts hold the pointer in the centre.
bool mouse_is_locked(const dod::dom::Dom& dom);

/// Whether they hold it anywhere.
bool mouse_is_pinned(const dod::dom::Dom& dom);

/// The message for the player; none for an empty one.
std::optional<std::string> error_message(dod::dom::Dom& dom);

/// Stores ErrorMessage and fires ErrorMessageChanged. False, and silent, when it is that already.
bool set_error_message(Context context, std::string_view text);

}  // namespace script::guiservice
