/*
 * Checks text editing in two layers. The first is pure functions that take a text and a cursor and
 * return both anew, counting in characters rather than bytes. The second is the focus, which
 * decides the box that edits, pastes and on-screen keyboard messages reach. The focus is recorded
 * in several places, the service's FocusedTextBox, the box's IsFocused and the humanoid's Typing,
 * and the tests check that these stay in step.
 */
#include "script/input/textbox.h"

#include <limits>

#include <gtest/gtest.h>

#include "script/input/service.h"
#include "support/listening_place.h"

namespace script::textbox {
namespace {

using dod::Id;
using enum Edit::Kind;

TEST(TextEditing, CountsInCharacters) {
    constexpr Edit kDeleteWord{.kind = DeleteBack, .whole_word = true};
    // A cursor past the end is first brought back to it, so Left from 9 in a two-character text
    // gives 1, and Right from the largest size_t cannot wrap around. 0xD800 is a surrogate, not a
    // character, and is ignored. Deleting a word takes the spaces before the cursor and then the
    // word: "héllo " becomes empty. U+3000 ends a word like a plain space.
    const std::tuple<Contents, Edit, Contents> cases[] = {
        {{"héo", 2}, {Insert, U'€'}, {"hé€o", 3}},
        {{"hé", 9}, {Insert, U'y'}, {"héy", 3}},
        {{"hé", 1}, {Insert, 0xD800}, {"hé", 1}},
        {{"héo", 2}, {DeleteBack}, {"ho", 1}},
        {{"hé", 0}, {DeleteBack}, {"hé", 0}},
        {{"héllo wörld", 11}, kDeleteWord, {"héllo ", 6}},
        {{"héllo ", 6}, kDeleteWord, {"", 0}},
        {{"a\u3000bé \tc", 6}, kDeleteWord, {"a\u3000c", 2}},
        {{"héo", 1}, {DeleteForward}, {"ho", 1}},
        {{"hé", 2}, {DeleteForward}, {"hé", 2}},
        {{"hé", 9}, {Left}, {"hé", 1}},
        {{"hé", 0}, {Left}, {"hé", 0}},
        {{"hé", 1}, {Right}, {"hé", 2}},
        {{"hé", std::numeric_limits<std::size_t>::max()}, {Right}, {"hé", 2}},
        {{"hé", 1}, {Home}, {"hé", 0}},
        {{"hé", 0}, {End}, {"hé", 2}},
    };
    for (const auto& [before, edit, after] : cases) {
        EXPECT_EQ(apply(before.text, before.cursor, edit), after) << before.text << " at " << before.cursor;
    }
    // The cursor lands behind the pasted text: 1 + 2 characters = 3, though the text has more
    // bytes.
    EXPECT_EQ(paste("éb", 1, "xö"), (Contents{"éxöb", 3}));
    EXPECT_EQ(text_with_cursor("abc", 10, true), "abc|");
    EXPECT_EQ(text_with_cursor("abc", 1, false), "abc");
}

class TextBoxes : public testing::Test {
protected:
    TextBoxes() {
        for (const Id box : {a, b}) {
            dom.set(box, "Text"_name, "abc");
            // Changed is listened to as well, so the expected strings also state that focusing and
            // finishing do not fire it on the boxes.
            place.listen(box, "Focused FocusLost Changed");
        }
        // Box A keeps the default and is emptied on focus; B keeps its text, so both behaviours
        // are covered.
        dom.set(b, "ClearTextOnFocus"_name, false);
        place.listen(service, "TextBoxFocused TextBoxFocusReleased");
    }

    bool typing() const { return dom.get(humanoid).get_or("Typing"_name, false); }

    support::ListeningPlace place;
    dod::dom::Dom& dom = place.dom();
    Context context = place.context();
    Id service = input::service_of(dom);
    Id humanoid = dom.insert("Humanoid"_name, "Humanoid");
    Id a = dom.insert("TextBox"_name, "A");
    Id b = dom.insert("TextBox"_name, "B");
};

TEST_F(TextBoxes, TheFocusMovesFromBoxToBox) {
    // Something that is not a text box cannot take the focus.
    EXPECT_FALSE(capture_focus(context, humanoid));
    EXPECT_FALSE(release_focus(context, a, false));
    EXPECT_TRUE(capture_focus(context, a));
    // Capturing the focused box again is refused and adds no events.
    EXPECT_FALSE(capture_focus(context, a));
    EXPECT_EQ(place.heard(), "Focused() TextBoxFocused(A)");
    EXPECT_EQ(contents(dom, a), (Contents{"", 0}));

    // The old box is released completely before the new one is announced; the false in FocusLost
    // says that it was not submitted.
    capture_focus(context, b);
    EXPECT_EQ(place.heard(), "FocusLost(false,nil) TextBoxFocusReleased(A) Focused() TextBoxFocused(B)");
    EXPECT_EQ(contents(dom, b), (Contents{"abc", 3}));
    EXPECT_EQ(focused_box(dom), b);
    EXPECT_TRUE(typing());

    EXPECT_TRUE(finished(context, "done"));
    EXPECT_EQ(place.heard(), "FocusLost(true,nil) TextBoxFocusReleased(B)");
    EXPECT_EQ(contents(dom, b).text, "done");
    EXPECT_FALSE(focused_box(dom) || typing());
}

TEST_F(TextBoxes, EditsGoToTheFocusedBoxAtItsStoredCursor) {
    // Without a focus all three are refused, even buffered, which names its box.
    EXPECT_FALSE(edit(dom, {Left}) || paste_into(dom, "x") || buffered(dom, b, "x", 0));
    capture_focus(context, b);
    // From the end of "abc", Left puts the cursor at 2, é makes "abéc" with 3, and "xy" makes
    // "abéxyc" with 5.
    EXPECT_TRUE(edit(dom, {Left}) && edit(dom, {Insert, U'é'}) && paste_into(dom, "xy"));
    EXPECT_FALSE(paste_into(dom, ""));
    EXPECT_EQ(contents(dom, b), (Contents{"abéxyc", 5}));

    // Scripts can store anything here. Only an integer within the text is used; negative, too
    // large or float values mean the end, 6.
    const std::pair<dod::types::Variant, std::size_t> cursors[] = {
        {2, 2},
        {-1, 6},
        {std::numeric_limits<std::int64_t>::max(), 6},
        {std::numeric_limits<std::int64_t>::min(), 6},
        {1.0f, 6}};
    for (const auto& [stored, cursor] : cursors) {
        dom.set(b, "CursorPosition"_name, stored);
        EXPECT_EQ(contents(dom, b).cursor, cursor);
    }
}

TEST_F(TextBoxes, AnOnScreenKeyboardEditsAndSubmits) {
    using namespace mobile::keyboard;
    EXPECT_FALSE(typed(context, Changed{.text = "hi"}));
    capture_focus(context, a);
    EXPECT_TRUE(typed(context, Changed{.text = "hi", .cursor = 1}));
    // Messages that are not about text return false and leave the box as it was.
    EXPECT_FALSE(typed(context, Ignored{}) || typed(context, Command::Console));
    EXPECT_EQ(contents(dom, a), (Contents{"hi", 1}));
    EXPECT_TRUE(typed(context, Submitted{.text = "hi!"}));
    EXPECT_FALSE(is_focused(dom, a));
}

TEST_F(TextBoxes, AFocusThatNothingCouldReleaseIsDropped) {
    // Three ways to break the focus record: the box is gone, it no longer says it is focused, or
    // the service points at something else.
    const std::function<void(Id)> spoilers[] = {
        [&](Id box) { dom.destroy(box); },
        [&](Id box) { dom.set(box, "IsFocused"_name, false); },
        [&](Id) { dom.set(service, "FocusedTextBox"_name, dod::types::Ref{humanoid}); },
    };
    // Makes the humanoid look focused, so that in the third case only its class can rule it out.
    dom.set(humanoid, "IsFocused"_name, true);
    for (const auto& spoil : spoilers) {
        const Id box = dom.insert("TextBox"_name, "Box");
        capture_focus(context, box);
        // Empties the list of events, so the last check sees only what comes after the focus was
        // broken.
        place.heard();
        spoil(box);
        EXPECT_FALSE(finished(context, "lost"));
        EXPECT_EQ(contents(dom, box).text + contents(dom, humanoid).text, "");
        // The failed call must also clean up the stale reference and Typing.
        EXPECT_FALSE(dom.get(service).ref("FocusedTextBox"_name) || typing());
        EXPECT_EQ(place.heard(), "");
    }
    // An id that belongs to no instance must read as no focus.
    dom.set(service, "FocusedTextBox"_name, dod::types::Ref{1'000'000});
    EXPECT_FALSE(focused_box(dom));
}

}  // namespace
}  // namespace script::textbox
