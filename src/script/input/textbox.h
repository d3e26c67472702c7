#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "dod/dom.h"
#include "mobile/keyboard.h"
#include "script/binding/context.h"
#include "script/input/text_editing.h"

/// The keyboard focus and the text of TextBoxes. All of it lies in properties that scripts can write too, and
/// none of it fires Changed. What answers a bool answers whether it did anything.
namespace script::textbox {

/// Whether the instance is a TextBox.
bool is_text_box(const dod::dom::Dom& dom, dod::Id id);

/// The instance's IsFocused flag.
bool is_focused(const dod::dom::Dom& dom, dod::Id id);

/// The box that has the keyboard. One that was destroyed or lost its flag loses the focus here, silently.
std::optional<dod::Id> focused_box(dod::dom::Dom& dom);

/// Stores Typing in the tree's first Humanoid, if there is one.
void set_typing(dod::dom::Dom& dom, bool typing);

/// Takes the focus from any other box, gives it to this one, and fires Focused and TextBoxFocused.
bool capture_focus(Context context, dod::Id box);

/// Takes the focus from the box, and fires FocusLost and TextBoxFocusReleased.
bool release_focus(Context context, dod::Id box, bool enter_pressed);

/// The box's Text, with a cursor that lies within it.
Contents contents(const dod::dom::Dom& dom, dod::Id box);

/// Stores the text and the cursor in a box that is focused.
bool buffered(dod::dom::Dom& dom, dod::Id box, std::string_view text, std::size_t cursor);

/// Applies an edit to the focused box.
bool edit(dod::dom::Dom& dom, Edit edit);

/// Inserts a text at the cursor of the focused box.
bool paste_into(dod::dom::Dom& dom, std::string_view text);

/// Stores the text in the focused box and releases it as the Return key does.
bool finished(Context context, std::string_view text);

/// Hands the focused box what an on-screen keyboard has changed or submitted.
bool typed(Context context, const mobile::keyboard::Outcome& report);

}  // namespace script::textbox
