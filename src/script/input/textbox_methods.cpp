/*
 * Offers the focus functions of `script::textbox` to scripts as methods on handles, through the
 * table that `textbox_methods` returns.
 */
#include "script/bridge/family.h"
#include "script/input/textbox.h"

namespace script::bridge {
namespace {

// The answer is dropped, so the script is not told whether the focus moved.
void capture_focus(Context context, const Handle& self) {
    textbox::capture_focus(context, self.id());
}

// A release by a script is reported as one without the Return key.
void release_focus(Context context, const Handle& self) {
    textbox::release_focus(context, self.id(), /*enter_pressed=*/false);
}

bool is_focused(const Handle& self) {
    return textbox::is_focused(self.dom(), self.id());
}

std::optional<Handle> get_focused_text_box(const Handle& self) {
    const dod::Id box = TRY_OR(std::nullopt, textbox::focused_box(self.dom()));
    // The box is handed out under the identity of the handle that asked.
    return handle(self.runtime(), box, self.identity());
}

constexpr Method kMethods[] = {
    {"CaptureFocus", bind<capture_focus>},
    {"ReleaseFocus", bind<release_focus>},
    {"IsFocused", bind<is_focused>},
    {"GetFocusedTextBox", bind<get_focused_text_box>},
};

}  // namespace

Family textbox_methods() {
    return kMethods;
}

}  // namespace script::bridge
