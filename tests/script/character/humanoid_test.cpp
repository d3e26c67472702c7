/*
 * Tests what scripts hear when the local character moves, loses health, sits or chats. A Luau
 * listener writes every event as text into one list, and each test calls a function of the
 * character code and then takes the list, which empties it. The expected strings therefore fix the
 * events, their arguments and their order at once. State carries over between the steps of a test,
 * so its rows cannot be reordered.
 */
#include "script/character/humanoid.h"

#include <gtest/gtest.h>

#include "script/character/chat.h"
#include "script/core/tree.h"
#include "support/script_place.h"

namespace script::character {
namespace {

using dod::Id;

// `Changed` is written under the instance's name, so that the humanoid and both seats can be told
// apart. Enum items are written by name alone, and `table.pack` keeps the count, so nil arguments
// still show up.
constexpr std::string_view kListeners = R"(
    heard = {}
    local function listen(instance, events)
        for event in events:gmatch("%a+") do
            instance[event]:Connect(function(...)
                local words = table.pack(...)
                for index = 1, words.n do
                    local word = words[index]
                    words[index] = if typeof(word) == "EnumItem" then word.Name else tostring(word)
                end
                table.insert(heard, `{if event == "Changed" then instance.Name else event}({table.concat(words, ",")})`)
            end)
        end
    end
    local player = game.Players.LocalPlayer
    listen(player.Character.Humanoid, "Running Climbing FreeFalling Seated Died StateChanged HealthChanged Changed")
    listen(player.Character.A, "Changed")
    listen(player.Character.B, "Changed")
    listen(player, "Chatted")
    listen(game.Players, "PlayerChatted")
)";

class LocalHumanoid : public testing::Test {
protected:
    LocalHumanoid() {
        // The references must be set before the listeners run, since the script reaches the
        // character through `LocalPlayer`.
        dom.set(players, "LocalPlayer"_name, dod::types::Ref{player});
        dom.set(player, "Character"_name, dod::types::Ref{model});
        EXPECT_EQ(place.eval(kListeners), "");
    }

    /// The events that scripts have heard since the last call.
    std::string heard() const {
        place.run_frames();
        return place.eval("local all = table.concat(heard, ' ') table.clear(heard) return all");
    }

    support::ScriptPlace place;
    dod::dom::Dom& dom = place.dom();
    Context context = place.context();
    Id players = tree::service_by_name(dom, "Players"_name);
    Id player = dom.insert("Player"_name, "Ada", players);
    Id model = dom.insert("Model"_name, "Ada");
    Id humanoid = dom.insert("Humanoid"_name, "Humanoid", model);
    Id seat_a = dom.insert("Seat"_name, "A", model);
    Id seat_b = dom.insert("Seat"_name, "B", model);
};

TEST_F(LocalHumanoid, EachReportFiresTheEventsOfTheStatesThatEndBeginOrLast) {
    // Each row starts in the state that the row before it left. Code 200 leaves the character
    // running, as the next `StateChanged` shows. Repeating 12 announces the speed again, while
    // repeating 5 or 9 is silent.
    const std::pair<std::uint8_t, std::string_view> reports[] = {
        {8, "Running(4) Running(4) StateChanged(Running,Running)"},
        {200, "Running(4)"},
        {12, "Running(4) Climbing(0) StateChanged(Running,Climbing)"},
        {12, "Climbing(4)"},
        {5, "Climbing(0) FreeFalling(true) StateChanged(Climbing,Freefall)"},
        {5, ""},
        {9, "FreeFalling(false) StateChanged(Freefall,Running)"},
        {9, ""},
        {15, "Died() StateChanged(Running,Dead)"},
        {13, "Died() Seated(true,nil) StateChanged(Dead,Seated)"},
    };
    for (const auto& [state, events] : reports) {
        moving(context, state, 4);
        EXPECT_EQ(heard(), events);
    }
}

TEST_F(LocalHumanoid, DiesOnceWhenItsHealthRunsOutAndFallsApart) {
    // One weld lies two levels below a seat, under a joint, to show that the search goes deeper
    // than direct children; the `ManualWeld` has to survive.
    const Id weld = dom.insert("Weld"_name, "Weld", dom.insert("Motor6D"_name, "Neck", seat_a));
    const Id manual = dom.insert("ManualWeld"_name, "ManualWeld", seat_a);
    // The repeated 100 is silent, but the repeated -5 is announced, because the health was brought
    // to 0 in between. `Died` does not come twice.
    const std::pair<float, std::string_view> reports[] = {
        {100, "HealthChanged(100)"},
        {100, ""},
        {-5, "HealthChanged(-5) HealthChanged(0) Died()"},
        {-5, "HealthChanged(-5)"},
    };
    for (const auto& [points, events] : reports) {
        health(context, points, 100);
        EXPECT_EQ(heard(), events);
    }
    EXPECT_TRUE(is_dead(dom, humanoid));
    EXPECT_TRUE(dom.get(weld).destroyed);
    EXPECT_FALSE(dom.get(manual).destroyed);
}

TEST_F(LocalHumanoid, LeavesOneSeatToTakeAnother) {
    // None of the instances above has this id, so the first seat is taken while the old reference
    // leads nowhere.
    dom.set(humanoid, "SeatPart"_name, dod::types::Ref{1'000'000});
    take_the_seat(context, humanoid, true, seat_a);
    take_the_seat(context, humanoid, true, seat_a);
    EXPECT_EQ(heard(), "A(Occupant) Humanoid(SeatPart)");

    take_the_seat(context, humanoid, true, seat_b);
    state_event(context, humanoid, "Seated", true, 0);
    EXPECT_EQ(heard(), "A(Occupant) B(Occupant) Humanoid(SeatPart) Seated(true,B)");
    EXPECT_EQ(dom.get(seat_a).ref("Occupant"_name), std::nullopt);
    EXPECT_EQ(dom.get(seat_b).ref("Occupant"_name), humanoid);

    // Names seat A although the humanoid sits in B: the seat it really occupies is the one that is
    // freed, and a second call changes nothing.
    take_the_seat(context, humanoid, false, seat_a);
    take_the_seat(context, humanoid, false, seat_a);
    EXPECT_EQ(heard(), "B(Occupant) Humanoid(SeatPart)");
}

TEST_F(LocalHumanoid, OnlyPlayersChat) {
    // It has a name and lies under `Players`, but its class is not `Player`, so its words are
    // refused.
    dom.insert("Folder"_name, "Bob", players);
    EXPECT_FALSE(someone_said(context, "Bob", "psst"));
    EXPECT_TRUE(someone_said(context, "Ada", "hello"));
    EXPECT_EQ(heard(), "Chatted(hello,nil) PlayerChatted(All,Ada,hello,nil)");
}

}  // namespace
}  // namespace script::character
