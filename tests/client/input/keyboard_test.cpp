/*
 * Checks where keystrokes go around the moment the chat key is pressed, when the chat's text box
 * gets the focus only in a later frame. Keys typed in between are held back, then replayed in
 * order: into the box if one took the focus, otherwise to the game. Each test drives a whole app
 * through ChatRig, sends keys to it, runs frames to let the scripts act, and asks small scripts
 * what the box holds and which events were heard. Without run_frames after the chat key, the held
 * keys stay where they are.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/app_rig.h"

namespace client {
namespace {

using enum platform::KeyCode;

/// In a joined game whose core chat wants the chat key, and with `_G.began` listing the keys that reached
/// the game.
struct ChatRig {
    ChatRig() {
        app.open_window();
        app.join();
        app.run_frames(5);
        // The list lives in _G so that later eval calls can read it. The script returns nothing,
        // so an empty answer is the expected one.
        EXPECT_EQ(app.eval(R"(_G.began = {}
            game:GetService("UserInputService").InputBegan:Connect(function(input)
                table.insert(_G.began, input.KeyCode.Name)
            end))"),
                  "");
    }

    // A full stroke, which counts as two inputs when the game takes it: the press, carrying its
    // text, and the release, carrying none.
    void type(platform::KeyCode code, std::string text) {
        app.key(code, true, std::move(text));
        app.key(code, false);
    }

    /// How many input events the game has been given.
    int inputs() const {
        // The Inputs folder may not exist yet, which counts as no inputs. Tests compare against an
        // earlier count, since joining may already have left some.
        return std::stoi(
            app.eval(R"(local inputs = game:GetService("UserInputService"):FindFirstChild("Inputs")
            return if inputs then #inputs:GetChildren() else 0)"));
    }

    std::string began() const { return app.eval("return table.concat(_G.began, ' ')"); }

    // "no box" stands for no focus at all, which an empty box, returning "", must not be confused
    // with.
    std::string in_the_box() const {
        return app.eval(R"(local box = game:GetService("UserInputService"):GetFocusedTextBox()
            return if box then box.Text else "no box")");
    }

    support::AppRig app;
};

TEST(Keyboard, KeysTypedBeforeTheChatTakesTheFocusWaitForItsBoxInTheirOrder) {
    ChatRig rig;
    EXPECT_TRUE(rig.app.window->text_input)
        << "the keys that share a round with the chat key need their text";
    const int before = rig.inputs();
    rig.type(KeyX, "x");
    // No frame is run here: outside the wait, a key reaches the game within the call that reports
    // it.
    EXPECT_EQ(rig.inputs(), before + 2) << "without the chat key a key is taken at once";

    // One round of the window's, as when a frame is long or the typist quick.
    rig.type(Slash, "/");
    for (const auto& [code, text] :
         {std::pair(KeyQ, "q"), {KeyU, "u"}, {KeyI, "i"}, {KeyC, "c"}, {KeyK, "k"}})
        rig.type(code, text);
    // The chat key and the five letters, twelve events in all, are still held because no frame has
    // run.
    EXPECT_EQ(rig.inputs(), before + 2);
    rig.app.run_frames();
    EXPECT_EQ(rig.in_the_box(), "quick");
    // Once the box has the focus the wait is over, so this key shows up without another frame.
    rig.type(KeyS, "s");
    EXPECT_EQ(rig.in_the_box(), "quicks");
    // Neither the chat key nor what went into the box began an input for the game, leaving the X
    // typed earlier.
    EXPECT_EQ(rig.began(), "X");
}

TEST(Keyboard, TheWaitingKeysAreTakenAsIfTheBoxHadHadTheFocusAtOnce) {
    struct Stroke {
        platform::KeyCode code;
        bool pressed;
        std::string text{};
    };
    const auto down = [](platform::KeyCode code, std::string text = {}) {
        return Stroke{code, true, std::move(text)};
    };
    const auto up = [](platform::KeyCode code) { return Stroke{code, false}; };
    // The strokes in before are sent ahead of the chat key, those in after behind it and ahead of
    // the next frame. The text in heard joins "+" for a press, "-" for a release and "lost:" for a
    // box that lost the focus, in the order they came.
    struct Case {
        std::string_view what;
        std::vector<Stroke> before, after;
        std::string in_the_box, heard;
    };
    // Replay has to look at the focus again for each key, because Return or Escape may end it
    // halfway: in the fourth case h goes to the box, Enter sends it, and X, pressed but not
    // released, gives "+X" alone. In the first case the release of W goes to the game because its
    // press did, even though Q before it was typed into the box.
    const Case cases[] = {
        {"a key held across the chat key still comes up in the game",
         {down(KeyW)},
         {down(KeyQ, "q"), up(KeyW), up(KeyQ), down(KeyU, "u")},
         "qu",
         "+W -W"},
        {"Control types nothing, and comes up",
         {},
         {down(KeyQ, "q"), down(ControlLeft), down(KeyA, "a"), up(ControlLeft), down(KeyU, "u")},
         "qu",
         ""},
        {"Backspace edits, and a second chat key is a character",
         {},
         {down(KeyA, "a"), down(KeyB, "b"), down(Backspace), down(Slash, "/"), down(KeyC, "c")},
         "a/c",
         ""},
        {"Return sends the line, and what follows is the game's",
         {},
         {down(KeyH, "h"), down(Enter), down(KeyX, "x")},
         "no box",
         "lost:true +X"},
        {"Escape closes the chat, and what follows is the game's",
         {},
         {down(KeyH, "h"), down(Escape), down(KeyX, "x")},
         "no box",
         "lost:false +X"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A new rig for each case, so that neither focus, text nor held keys pass from one to the
        // next.
        ChatRig rig;
        // Any text box under CoreGui is listened to, so the script need not know which one the
        // chat uses. FocusLost tells Return, true, from Escape, false.
        EXPECT_EQ(rig.app.eval(R"(_G.heard = {}
            local keys = game:GetService("UserInputService")
            keys.InputBegan:Connect(function(input) table.insert(_G.heard, "+" .. input.KeyCode.Name) end)
            keys.InputEnded:Connect(function(input) table.insert(_G.heard, "-" .. input.KeyCode.Name) end)
            for _, object in game:GetService("CoreGui"):GetDescendants() do
                if object:IsA("TextBox") then
                    object.FocusLost:Connect(function(entered)
                        table.insert(_G.heard, "lost:" .. tostring(entered))
                    end)
                end
            end)"),
                  "");
        for (const Stroke& stroke : test.before) rig.app.key(stroke.code, stroke.pressed, stroke.text);
        rig.type(Slash, "/");
        for (const Stroke& stroke : test.after) rig.app.key(stroke.code, stroke.pressed, stroke.text);
        rig.app.run_frames();
        EXPECT_EQ(rig.in_the_box(), test.in_the_box);
        // The box is read after one frame, the events after one more.
        rig.app.run_frames();
        EXPECT_EQ(rig.app.eval("return table.concat(_G.heard, ' ')"), test.heard);
    }
}

TEST(Keyboard, AScreenKeyboardComesOnlyForTheBoxThatTheChatKeyFocuses) {
    ChatRig rig;
    // The rig's window has no screen keyboard by default and keeps text input on during play; with
    // one, text input has to wait for a focused box.
    rig.app.window->screen_keyboard = true;
    rig.app.run_frames();
    EXPECT_FALSE(rig.app.window->text_input)
        << "a keyboard on the screen would cover the game while it plays";
    rig.type(Slash, "/");
    rig.app.run_frames();
    EXPECT_NE(rig.in_the_box(), "no box");
    EXPECT_TRUE(rig.app.window->text_input);
}

TEST(Keyboard, WhenNoBoxTakesTheFocusTheWaitingKeysReachTheGameInTheirOrder) {
    ChatRig rig;
    // With the chat switched off the chat key focuses nothing, which is the case in which held
    // keys must not get lost.
    rig.app.eval(R"(game:GetService("StarterGui"):SetCoreGuiEnabled(Enum.CoreGuiType.Chat, false))");
    // The chat looks at the place's wishes a few times a second.
    rig.app.run_frames(60);
    const int before = rig.inputs();
    rig.type(Slash, "/");
    rig.type(KeyQ, "q");
    rig.type(KeyW, "w");
    // The app cannot know yet that no box will come, so it holds these keys too.
    EXPECT_EQ(rig.inputs(), before);
    rig.app.run_frames(2);
    EXPECT_EQ(rig.in_the_box(), "no box");
    EXPECT_EQ(rig.began(), "Q W");
    // Two for Q, two for W and one release of the chat key make five; the press that began the
    // wait is not handed on.
    EXPECT_EQ(rig.inputs(), before + 5) << "the chat key's own release as well";
}

}  // namespace
}  // namespace client
