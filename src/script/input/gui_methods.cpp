/*
 * Implements the GuiService methods that scripts call. Each function takes the handle it was
 * called on, and kMethods ties it to its script name through bind. Some work directly on
 * properties of that handle, while others pass on to guiservice or gui_query. The functions that
 * return an Outcome ask self.require first and change nothing if it refuses.
 */
#include "script/bridge/family.h"
#include "script/bridge/key_name.h"
#include "script/gui_values/gui_values.h"
#include "script/input/gui_query.h"
#include "script/input/guiservice.h"

namespace script::bridge {
namespace {

using dod::types::Vector2;

// The guiservice functions for keys, fullscreen and the error message find the service themselves
// and are not told which instance was called. Without this check, a call on an instance of another
// class would reach GuiService all the same.
bool is_gui_service(const Handle& self) {
    return self.class_name() == "GuiService"_name;
}

Outcome<> set_menu_is_open(Context context, const Handle& self, bool open) {
    TRY(self.require("SetMenuIsOpen"));
    // Passes its own id, so the flag and its event belong to the instance that was called. That is
    // why no class check is needed here.
    guiservice::set_menu_open(context, self.id(), open);
    return {};
}

Outcome<> set_global_gui_inset(const Handle& self, float left, float top, float right, float bottom) {
    // Asked under the plain name, although kMethods lists the method with a prefix.
    TRY(self.require("SetGlobalGuiInset"));
    self.set("GuiInsetLeft"_name, left);
    self.set("GuiInsetTop"_name, top);
    self.set("GuiInsetRight"_name, right);
    self.set("GuiInsetBottom"_name, bottom);
    return {};
}

// The first vector is left and top, the second right and bottom. A side that was never stored
// counts as 0, so a top inset of 36 alone gives (0, 36) and (0, 0).
std::pair<Vector2, Vector2> get_gui_inset(const Handle& self) {
    const auto side = [&](dod::Name property) {
        return tree::float_of(self.instance(), property).value_or(0);
    };
    return {{side("GuiInsetLeft"_name), side("GuiInsetTop"_name)},
            {side("GuiInsetRight"_name), side("GuiInsetBottom"_name)}};
}

Outcome<> add_special_key(const Handle& self, Value key) {
    TRY(self.require("AddSpecialKey"));
    const std::optional<std::uint32_t> number = gui_values::enum_number(key);
    // A value without an enum number, or an instance of another class, leaves the list alone, and
    // the call still succeeds.
    if (number && is_gui_service(self)) guiservice::add_special_key(self.dom(), *number);
    return {};
}

Outcome<> remove_special_key(const Handle& self, Value key) {
    TRY(self.require("RemoveSpecialKey"));
    const std::optional<std::uint32_t> number = gui_values::enum_number(key);
    if (number && is_gui_service(self)) guiservice::remove_special_key(self.dom(), *number);
    return {};
}

Outcome<> toggle_fullscreen(const Handle& self) {
    TRY(self.require("ToggleFullscreen"));
    if (is_gui_service(self)) guiservice::toggle_fullscreen(self.dom());
    return {};
}

std::string get_error_message(const Handle& self) {
    // No message and the wrong class both give an empty text, so a script cannot tell them apart.
    return is_gui_service(self) ? guiservice::error_message(self.dom()).value_or("") : "";
}

Outcome<> set_error_message(Context context, const Handle& self, std::optional<std::string_view> message) {
    TRY(self.require("SetErrorMessage"));
    // A missing message is stored as an empty text, which error_message reports as none. This is
    // how a script clears it.
    if (is_gui_service(self)) guiservice::set_error_message(context, message.value_or(""));
    return {};
}

float get_topbar_transparency(const Handle& self) {
    // Reads as 0.5 until a transparency has been stored.
    return tree::float_of(self.instance(), "TopbarTransparency"_name).value_or(0.5f);
}

void set_topbar_transparency(const Handle& self, float transparency) {
    self.set("TopbarTransparency"_name, transparency);
}

Vector2 get_screen_resolution(const Handle& self) {
    return self.runtime().screen();
}

Vector2 get_text_size(const Handle&, std::string_view text, float font_size, Value /*font*/,
                      Value frame_size) {
    // Only the width of the frame is used. Any value that is not a Vector2 gives a width of 0,
    // which turns wrapping off.
    const Vector2* frame = frame_size.record<Vector2>();
    return gui_query::text_size(text, font_size, frame ? frame->x : 0);
}

/// "All" is a name like any other, and switches no other type.
std::string core_gui_switch(Value type) {
    // Each type gets a property of its own: one whose key name is Chat is stored as
    // "CoreGuiEnabled:Chat". A value without a key name shares the property of "All".
    return "CoreGuiEnabled:" + key_name(type).value_or("All");
}

void set_core_gui_enabled(const Handle& self, Value type, bool enabled) {
    self.set(dod::Name(core_gui_switch(type)), enabled);
}

bool get_core_gui_enabled(const Handle& self, Value type) {
    // The setter creates the name when it stores a switch, so a name that cannot be found was
    // never switched. A part therefore counts as enabled until it is turned off.
    const dod::Name stored = TRY_OR(true, dod::Name::find(core_gui_switch(type)));
    return self.instance().get_or(stored, true);
}

constexpr Method kMethods[] = {
    {"SetMenuIsOpen", bind<set_menu_is_open>},
    {"__m_SetGlobalGuiInset", bind<set_global_gui_inset>},
    {"GetGuiInset", bind<get_gui_inset>},
    {"AddSpecialKey", bind<add_special_key>},
    {"RemoveSpecialKey", bind<remove_special_key>},
    {"ToggleFullscreen", bind<toggle_fullscreen>},
    {"GetErrorMessage", bind<get_error_message>},
    {"SetErrorMessage", bind<set_error_message>},
    {"GetTopbarTransparency", bind<get_topbar_transparency>},
    {"SetTopbarTransparency", bind<set_topbar_transparency>},
    {"GetScreenResolution", bind<get_screen_resolution>},
    {"__m_GetTextSize", bind<get_text_size>},
    {"SetCoreGuiEnabled", bind<set_core_gui_enabled>},
    {"GetCoreGuiEnabled", bind<get_core_gui_enabled>},
};

}  // namespace

Family gui_methods() {
    return kMethods;
}

}  // namespace script::bridge
