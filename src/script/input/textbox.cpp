/*
 * Keeps two records of the keyboard focus in the tree: the IsFocused flag of the box and the
 * FocusedTextBox reference of the service. `capture_focus` writes both and `release_focus` takes
 * them back, while `focused_box` accepts a box only when the two agree. Edits, pastes and keyboard
 * reports look the box up that way first, and the edits and pastes then compute new contents from
 * the stored ones and write them with `buffered`.
 */
#include "script/input/textbox.h"

#include <algorithm>
#include <cstdint>

#include "base/result.h"
#include "base/utf8.h"
#include "script/core/tree.h"
#include "script/input/input.h"
#include "script/input/service.h"

namespace script::textbox {
namespace {

using dod::Id;
using dod::dom::Dom;

bool is_focused_box(const Dom& dom, Id id) {
    return is_text_box(dom, id) && is_focused(dom, id);
}

// Only what the service says; `focused_box` checks whether it still holds.
std::optional<Id> named_box(Dom& dom) {
    return tree::follow(dom, input::service_of(dom), "FocusedTextBox"_name);
}

void name_box(Dom& dom, std::optional<Id> box) {
    dom.set(input::service_of(dom), "FocusedTextBox"_name, dod::types::Ref{box});
}

/// Negative where none is stored.
std::int64_t stored_cursor(const dod::dom::Instance& box) {
    // The position may be stored as a 32-bit integer; that value, or -1 without one, is the
    // fallback of the 64-bit lookup.
    const std::int64_t narrow = box.get_or<std::int32_t>("CursorPosition"_name, -1);
    return box.get_or("CursorPosition"_name, narrow);
}

void set_cursor(Dom& dom, Id box, std::size_t cursor) {
    dom.set(box, "CursorPosition"_name, static_cast<std::int64_t>(cursor));
}

// Lets `change` turn the focused box's old contents into new ones and stores them; false when no
// box is focused.
template <class Change>
bool change_focused_box(Dom& dom, Change change) {
    const Id box = TRY_OR(false, focused_box(dom));
    const Contents changed = change(contents(dom, box));
    return buffered(dom, box, changed.text, changed.cursor);
}

}  // namespace

bool is_text_box(const Dom& dom, Id id) {
    return classes::is_a(dom.get(id).class_name, "TextBox"_name);
}

bool is_focused(const Dom& dom, Id id) {
    return dom.get(id).get_or("IsFocused"_name, false);
}

std::optional<Id> focused_box(Dom& dom) {
    const Id box = TRY_OR(std::nullopt, named_box(dom));
    if (!dom.get(box).destroyed && is_focused_box(dom, box)) return box;
    // Nothing could release such a box, and it would swallow every key from now on.
    name_box(dom, std::nullopt);
    set_typing(dom, false);
    return std::nullopt;
}

void set_typing(Dom& dom, bool typing) {
    if (const auto humanoid = dom.find_class("Humanoid"_name)) dom.set(*humanoid, "Typing"_name, typing);
}

// A box that already has the focus is turned away, so a second call neither clears its text again
// nor repeats the events.
bool capture_focus(Context context, Id box) {
    Dom& dom = context.runtime().dom();
    if (!is_text_box(dom, box) || is_focused(dom, box)) return false;
    // The other box goes first, because its release sets Typing to false and would undo the write
    // below if it came later.
    if (const std::optional<Id> other = focused_box(dom)) release_focus(context, *other, false);

    dom.set(box, "IsFocused"_name, true);
    // A box that lacks the property is cleared as well.
    if (dom.get(box).get_or("ClearTextOnFocus"_name, true)) dom.set(box, "Text"_name, "");
    const auto* text = dom.get(box).get_if<dod::types::String>("Text"_name);
    set_cursor(dom, box, text ? base::utf8::length(*text) : 0);
    name_box(dom, box);
    set_typing(dom, true);

    // The events follow the last write, so the new focus is complete when they are fired.
    input::fire_on(context, box, "Focused"_name);
    input::fire_on_service(context, "TextBoxFocused"_name, input::reference_to(context, box));
    return true;
}

bool release_focus(Context context, Id box, bool enter_pressed) {
    Dom& dom = context.runtime().dom();
    if (!is_focused_box(dom, box)) return false;

    dom.set(box, "IsFocused"_name, false);
    // A script can set the flag of a box that the service does not name; the name of another box
    // is then left alone.
    if (named_box(dom) == box) name_box(dom, std::nullopt);
    set_typing(dom, false);

    input::fire_on(context, box, "FocusLost"_name, enter_pressed, std::nullopt);
    input::fire_on_service(context, "TextBoxFocusReleased"_name, input::reference_to(context, box));
    return true;
}

Contents contents(const Dom& dom, Id box) {
    const std::string_view text = tree::text_of(dom.get(box), "Text"_name).value_or("");
    const auto length = static_cast<std::int64_t>(base::utf8::length(text));
    const std::int64_t cursor = stored_cursor(dom.get(box));
    // A missing or negative cursor stands for the end, and one beyond the end is brought back to
    // it: in "abc", both -1 and 9 become 3.
    return {std::string(text), static_cast<std::size_t>(cursor < 0 ? length : std::min(cursor, length))};
}

bool buffered(Dom& dom, Id box, std::string_view text, std::size_t cursor) {
    if (!is_focused_box(dom, box)) return false;
    // The text may be the stored one, which the write ends.
    const std::size_t length = base::utf8::length(text);
    dom.set(box, "Text"_name, text);
    set_cursor(dom, box, std::min(cursor, length));
    return true;
}

bool edit(Dom& dom, Edit edit) {
    return change_focused_box(dom, [&](const Contents& old) { return apply(old.text, old.cursor, edit); });
}

bool paste_into(Dom& dom, std::string_view text) {
    // Nothing would change, so this answers false without looking for the focused box.
    if (text.empty()) return false;
    return change_focused_box(dom, [&](const Contents& old) { return paste(old.text, old.cursor, text); });
}

bool finished(Context context, std::string_view text) {
    Dom& dom = context.runtime().dom();
    const Id box = TRY_OR(false, focused_box(dom));
    // Stored before the release, so that handlers of FocusLost find the submitted text.
    dom.set(box, "Text"_name, text);
    return release_focus(context, box, /*enter_pressed=*/true);
}

// A submitted line replaces the text and ends the focus. A change keeps the focus and brings the
// keyboard's own cursor, and any other outcome does nothing.
bool typed(Context context, const mobile::keyboard::Outcome& report) {
    if (const auto* line = std::get_if<mobile::keyboard::Submitted>(&report))
        return finished(context, line->text);
    const auto* changed = std::get_if<mobile::keyboard::Changed>(&report);
    if (!changed) return false;
    Dom& dom = context.runtime().dom();
    const Id box = TRY_OR(false, focused_box(dom));
    return buffered(dom, box, changed->text, changed->cursor);
}

}  // namespace script::textbox
