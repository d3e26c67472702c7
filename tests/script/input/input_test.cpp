/*
 * Checks the way from a host input event to the scripts that listen for it. fire wraps an event in
 * an InputObject under the input service, runs bound actions, and then announces it together with
 * whether an action processed it. Other tests cover clicks and hovering, which go to single GUI
 * objects, and the relaying of log lines. ListeningPlace collects the announced events as text,
 * and heard returns those since its last call.
 */
#include "script/input/input.h"

#include <gtest/gtest.h>

#include "script/input/service.h"
#include "support/listening_place.h"

namespace script::input {
namespace {

using dod::Id;
using scheduler::LogKind;

class Input : public testing::Test {
protected:
    Input() { place.listen(service, "InputBegan InputChanged InputEnded"); }

    // The "Inputs" child must exist, as the lookup is dereferenced unchecked; the tests call this
    // only after firing an event.
    std::vector<Id> objects() const { return dom.children(*dom.find_child(service, "Inputs")).to_vector(); }

    // Returns everything heard since the last call, so earlier events must be read off first if
    // they are not wanted.
    std::string press(std::string_view key) const {
        fire(context, Event::key(State::Begin, key));
        return place.heard();
    }

    // The members below are initialised from this one, so it has to stay first.
    support::ListeningPlace place;
    dod::dom::Dom& dom = place.dom();
    Context context = place.context();
    Id service = service_of(dom);
};

TEST_F(Input, EachEventArrivesInAnObjectOfItsOwn) {
    place.eval(R"(
        for _, event in { "InputBegan", "InputChanged", "InputEnded" } do
            game.UserInputService[event]:Connect(function(input)
                last = `{input.KeyCode.Name} {input.UserInputState.Name} ({input.Position}) ({input.Delta})`
            end)
        end)");
    // Each row holds the event, what the service announces and what the handler reads from the
    // object. The wheel's step of -1 appears as z in both position and delta; a key name without
    // an item reads as Unknown.
    const std::tuple<Event, std::string_view, std::string_view> cases[] = {
        {Event::key(State::Begin, "W"), "InputBegan(Keyboard,false)", "W Begin (0, 0, 0) (0, 0, 0)"},
        {Event::key(State::End, "NoSuchKey"), "InputEnded(Keyboard,false)",
         "Unknown End (0, 0, 0) (0, 0, 0)"},
        {Event::mouse_button(State::End, "MouseButton2", {3, 4}), "InputEnded(MouseButton2,false)",
         "Unknown End (3, 4, 0) (0, 0, 0)"},
        {Event::mouse_move({3, 4}, {1, 2}), "InputChanged(MouseMovement,false)",
         "Unknown Change (3, 4, 0) (1, 2, 0)"},
        {Event::wheel({3, 4}, -1), "InputChanged(MouseWheel,false)", "Unknown Change (3, 4, -1) (0, 0, -1)"},
        {Event::gamepad(State::Change, "Gamepad1", "Thumbstick1", {1, 2, 3}), "InputChanged(Gamepad1,false)",
         "Thumbstick1 Change (1, 2, 3) (0, 0, 0)"},
    };
    for (const auto& [event, heard, members] : cases) {
        fire(context, event);
        EXPECT_EQ(place.heard(), heard);
        EXPECT_EQ(place.eval("return last"), members);
    }
    // One object for each of the six events: none was reused.
    EXPECT_EQ(objects().size(), std::size(cases));
}

TEST_F(Input, BoundActionsRunAtOnceAndDecideWhatIsProcessed) {
    // A returns nothing, which counts as processed, while B hands the input on with Pass. C fails
    // and is still processed. The Unknown binding is never matched, so that key stays unprocessed.
    ASSERT_EQ(place.eval(R"(
        local function bind(key, handler) game:BindAction(key.Name, handler, false, key) end
        bind(Enum.KeyCode.A, function(name, state, input) seen = `{name} {state.Name} {input.KeyCode.Name}` end)
        bind(Enum.KeyCode.B, function() return Enum.ContextActionResult.Pass end)
        bind(Enum.KeyCode.C, function() error("broken") end)
        bind(Enum.KeyCode.Unknown, function() end))"),
              "");
    fire(context, Event::key(State::End, "A"));
    // No frame has run since the event, so the handler must have run inside fire.
    EXPECT_EQ(place.eval("return seen"), "A End A");
    EXPECT_EQ(place.heard(), "InputEnded(Keyboard,true)");
    EXPECT_EQ(press("B"), "InputBegan(Keyboard,false)");
    EXPECT_EQ(press("C"), "InputBegan(Keyboard,true)");
    EXPECT_EQ(press("Unknown"), "InputBegan(Keyboard,false)");

    // With the script-side dispatcher replaced by a non-function, one that fails or one that
    // returns nothing, input is still announced, as unprocessed.
    for (const std::string broken : {"7", "function() error('no') end", "function() end"}) {
        ASSERT_EQ(place.eval("__run_action = " + broken), "");
        EXPECT_EQ(press("A"), "InputBegan(Keyboard,false)") << broken;
    }
}

TEST_F(Input, OldObjectsGoOnceNoScriptHoldsThem) {
    place.eval("game.UserInputService.InputBegan:Once(function(input) held = input end)");
    press("W");
    // This Model sits among the input objects and counts towards 512, but it is not one of them:
    // it may be moved out, never destroyed.
    const Id stranger = dom.insert("Model"_name, "Model", dom.find_child(service, "Inputs"));
    while (objects().size() < 512) fire(context, Event::mouse_move({}, {}));
    const std::vector<Id> full = objects();
    place.run_frames();

    press("S");
    place.vm.collect_all();
    // The oldest 256 of 512 leave and the S object joins: 512 - 256 + 1 = 257. The W object is
    // among those that left, so its Parent is nil, but it survives while the script holds it.
    EXPECT_EQ(objects().size(), 257u);
    EXPECT_EQ(objects().front(), full[256]);
    EXPECT_TRUE(dom.get(full[255]).destroyed);
    EXPECT_FALSE(dom.get(stranger).destroyed);
    EXPECT_EQ(place.eval("return `{held.KeyCode.Name} {held.Parent}`"), "W nil");

    place.eval("held = nil");
    place.vm.collect_all();
    // Only after the script's last reference is collected is the W object destroyed.
    EXPECT_TRUE(dom.get(full[0]).destroyed);
}

TEST_F(Input, AClickReachesOnlyTheButtonAndQueuesItsVerb) {
    const Id button = dom.insert("TextButton"_name, "Button");
    place.listen(button, "InputBegan InputEnded MouseButton1Down MouseButton1Up MouseButton1Click Activated");
    dom.set(button, "Verb"_name, "");
    click(context, button, {5, 6});
    // The service is listened to as well, and its events would carry a second argument; none
    // appear, so the click stayed with the button.
    EXPECT_EQ(place.heard(),
              "InputBegan(MouseButton1) InputEnded(MouseButton1) MouseButton1Down(5,6) "
              "MouseButton1Up(5,6) MouseButton1Click() Activated()");
    dom.set(button, "Verb"_name, "Exit");
    click(context, button, {});
    // Two clicks leave one entry, because the first was made before the verb was set to Exit.
    EXPECT_EQ(place.runtime->take_verbs(), std::vector<std::string>{"Exit"});
}

TEST_F(Input, ThePointerLeavesBeforeItEnters) {
    const Id from = dom.insert("Frame"_name, "From"), to = dom.insert("Frame"_name, "To");
    place.listen(from, "MouseLeave");
    place.listen(to, "MouseEnter");
    // The object being entered is passed first, yet the leave event has to come first. Without a
    // new object only the leave is fired.
    hover(context, to, from, {1, 2});
    hover(context, std::nullopt, from, {3, 4});
    EXPECT_EQ(place.heard(), "MouseLeave(1,2) MouseEnter(1,2) MouseLeave(3,4)");
}

TEST_F(Input, LogLinesAreRelayedOnceHoweverLongTheLogHasRun) {
    EXPECT_EQ(say_the_new_lines(context, 0), 0u);
    EXPECT_FALSE(dom.find_class("LogService"_name));
    for (int line = 0; line < 2000; ++line) place.scheduler().note("old", LogKind::Output);
    // The argument is how many lines were already relayed and the result is the new running total,
    // to be passed next time: 2000, then 2003.
    EXPECT_EQ(say_the_new_lines(context, 0), 2000u);

    // Listening starts after the old lines were relayed, so only the three new ones may be heard.
    place.listen(dom.find_class("LogService"_name).value(), "MessageOut");
    for (const LogKind kind : {LogKind::Output, LogKind::Warning, LogKind::Error})
        place.scheduler().note("new", kind);
    EXPECT_EQ(say_the_new_lines(context, 2000), 2003u);
    EXPECT_EQ(place.heard(),
              "MessageOut(new,MessageOutput) MessageOut(new,MessageWarning) MessageOut(new,MessageError)");
}

}  // namespace
}  // namespace script::input
