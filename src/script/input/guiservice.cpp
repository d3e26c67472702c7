/*
 * Keeps the shared state of the GUI service in properties of its instance and fires the events
 * that go with it. Functions on a constant tree only look the instance up and fall back to a
 * default, while the others go through service_of. The menu flag and the error message are
 * compared before they are stored, so their events mark real changes. The special keys live in one
 * text of numbers, which is parsed again at each use.
 */
#include "script/input/guiservice.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "base/number_text.h"
#include "base/result.h"
#include "base/text.h"
#include "script/core/enum_values.h"
#include "script/core/tree.h"
#include "script/input/input.h"

namespace script::guiservice {
namespace {

using dod::Id;
using dod::dom::Dom;
using input::fire_on;

// Compared with the stored MouseBehavior number. The default of 0 is neither of these, so the
// pointer is then free.
constexpr std::uint32_t kLockCenter = 1;
constexpr std::uint32_t kLockCurrentPosition = 2;

// The view reads from the stored property, so use or copy it before that property is set again.
std::string_view stored_string(const Dom& dom, Id id, dod::Name property) {
    const auto* text = dom.get(id).get_if<dod::types::String>(property);
    return text ? std::string_view(*text) : "";
}

}  // namespace

Id service_of(Dom& dom) {
    return tree::service_by_name(dom, "GuiService"_name);
}

void show_leave_confirmation(Context context) {
    fire_on(context, service_of(context.runtime().dom()), "ShowLeaveConfirmation"_name);
}

bool menu_open(Dom& dom) {
    return dom.get(service_of(dom)).get_or("MenuIsOpen"_name, false);
}

void set_menu_open(Context context, bool open) {
    set_menu_open(context, service_of(context.runtime().dom()), open);
}

void set_menu_open(Context context, Id service, bool open) {
    Dom& dom = context.runtime().dom();
    // A flag that was never stored counts as closed, so closing a fresh service fires nothing.
    if (dom.get(service).get_or("MenuIsOpen"_name, false) == open) return;
    // Stored before the event is fired, so that a handler reads the new state.
    dom.set(service, "MenuIsOpen"_name, open);
    fire_on(context, service, open ? "MenuOpened"_name : "MenuClosed"_name);
}

std::vector<std::uint32_t> wanted_keys(const Dom& dom) {
    const Id service = TRY_OR({}, dom.find_class("GuiService"_name));
    std::vector<std::uint32_t> keys;
    for (const std::string_view piece :
         base::split(stored_string(dom, service, "TarnelSpecialKeys"_name), ',')) {
        // Pieces that are not numbers are dropped without an error: "3, x,5" gives 3 and 5.
        if (const auto key = base::parse_integer<std::uint32_t>(base::trim(piece))) keys.push_back(*key);
    }
    return keys;
}

void remember_keys(Dom& dom, std::span<const std::uint32_t> keys) {
    // The keys 3 and 5 become "3,5". The separator must stay the one at which wanted_keys splits.
    dom.set(service_of(dom), "TarnelSpecialKeys"_name, fmt::to_string(fmt::join(keys, ",")));
}

bool wants_special_key(const Dom& dom, std::uint32_t key) {
    return std::ranges::count(wanted_keys(dom), key) > 0;
}

void add_special_key(Dom& dom, std::uint32_t key) {
    // Keeps the list free of duplicates, and a key that is asked for again keeps its first place.
    if (wants_special_key(dom, key)) return;
    std::vector<std::uint32_t> keys = wanted_keys(dom);
    keys.push_back(key);
    remember_keys(dom, keys);
}

void remove_special_key(Dom& dom, std::uint32_t key) {
    std::vector<std::uint32_t> keys = wanted_keys(dom);
    std::erase(keys, key);
    // Written back even when the key was not in the list.
    remember_keys(dom, keys);
}

bool press_special_key(Context context, std::uint32_t key) {
    Dom& dom = context.runtime().dom();
    if (!wants_special_key(dom, key)) return false;
    // A wanted number that the enum does not know is still reported, under the name "Unknown" and
    // with its own number.
    const enums::EnumItem item{"SpecialKey", enums::name_of("SpecialKey", key).value_or("Unknown"), key};
    fire_on(context, service_of(dom), "SpecialKeyPressed"_name, item);
    return true;
}

bool fullscreen(const Dom& dom) {
    const Id service = TRY_OR(false, dom.find_class("GuiService"_name));
    return dom.get(service).get_or("TarnelFullscreen"_name, false);
}

bool toggle_fullscreen(Dom& dom) {
    // An unset wish counts as false, so the first toggle asks for the whole screen.
    const bool wanted = !fullscreen(dom);
    dom.set(service_of(dom), "TarnelFullscreen"_name, wanted);
    return wanted;
}

std::uint32_t mouse_behavior(const Dom& dom) {
    // Without the service the answer is 0, and none is created just for asking.
    const Id service = TRY_OR(0, dom.find_class("UserInputService"_name));
    return dom.get(service).get_or("MouseBehavior"_name, dod::types::Enum{0}).value;
}

bool mouse_is_locked(const Dom& dom) {
    return mouse_behavior(dom) == kLockCenter;
}

bool mouse_is_pinned(const Dom& dom) {
    // Holding the pointer in the centre is one way of pinning it, so both 1 and 2 count.
    return mouse_is_locked(dom) || mouse_behavior(dom) == kLockCurrentPosition;
}

std::optional<std::string> error_message(Dom& dom) {
    const std::string_view text = stored_string(dom, service_of(dom), "ErrorMessage"_name);
    // Copies the text, so the result outlasts later changes of the property.
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

bool set_error_message(Context context, std::string_view text) {
    Dom& dom = context.runtime().dom();
    const Id service = service_of(dom);
    // A message that was never stored reads as empty, so clearing it then changes nothing and
    // answers false.
    if (stored_string(dom, service, "ErrorMessage"_name) == text) return false;
    dom.set(service, "ErrorMessage"_name, text);
    fire_on(context, service, "ErrorMessageChanged"_name, text);
    return true;
}

}  // namespace script::guiservice
