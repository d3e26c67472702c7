/*
 * Checks the transition function of a state machine against a complete table. The rules say which
 * events take which states where, and the first test tries every state with every event, so a pair
 * that the table leaves out must give no transition. The second test fixes the names of the states
 * and their order. Both walk the states through one helper, which yields them in numeric order.
 */
#include "world/humanoid_state.h"

#include <gmock/gmock.h>

#include "base/fatal.h"

namespace world::humanoid {
namespace {

using enum State;

/// The events that lead some states to another.
struct Rule {
    // Any one of these events, met in any state of `from`, gives `next`; they are alternatives and
    // not a sequence.
    std::vector<unsigned> events;
    State next;
    std::vector<State> from;
};

// Counts up from number 0, so an empty list gives every state in numeric order, which the test of
// the names relies on.
std::vector<State> all_but(std::initializer_list<State> excepted) {
    std::vector<State> states;
    for (std::uint8_t number = 0; number < kStateCount; ++number) {
        if (!std::ranges::count(excepted, State{number})) states.push_back(State{number});
    }
    return states;
}

TEST(HumanoidState, FollowsTheseRulesAndNoOthers) {
    const Rule rules[] = {
        {{0, 1}, Dead, all_but({Dead})},
        {{2}, GettingUp, {Ragdoll}},
        {{2}, Jumping, {Swimming, Running, RunningSlave, RunningNoPhysics, StrafingNoPhysics}},
        {{2}, Jumping, {Climbing, Seated, PlatformStanding}},
        {{3}, StrafingNoPhysics, {RunningNoPhysics}},
        {{4}, RunningNoPhysics, {StrafingNoPhysics}},
        {{5}, Seated, all_but({Ragdoll, Seated, Dead, Physics})},
        {{6}, Running, {Seated}},
        {{7}, PlatformStanding, all_but({Ragdoll, PlatformStanding, Dead, Physics})},
        {{8}, Running, {PlatformStanding}},
        {{9}, FallingDown, {Flying, Landed, Running, RunningSlave, Climbing}},
        {{10}, Running, {GettingUp}},
        {{11}, Climbing, {Freefall, Flying, Running, RunningSlave, RunningNoPhysics, StrafingNoPhysics}},
        {{12}, Running, {Climbing}},
        {{13, 14, 15}, Climbing, {Climbing}},
        {{13, 14, 20, 21}, Freefall, {Jumping}},
        {{14}, Freefall, {Landed, Running, RunningSlave, RunningNoPhysics, StrafingNoPhysics}},
        {{15}, Landed, {Freefall}},
        {{15}, Running, {Flying}},
        {{16, 17, 19, 23}, Running, {RunningNoPhysics, StrafingNoPhysics}},
        {{18}, Ragdoll, {Swimming, Running, RunningSlave}},
        {{21}, GettingUp, {FallingDown, Ragdoll}},
        {{21}, Running, {Landed}},
        {{22}, RunningNoPhysics, {Running, RunningSlave}},
        {{24}, Swimming, all_but({Ragdoll, Jumping, Swimming, Seated, PlatformStanding, Dead, Physics})},
        {{25}, GettingUp, {Swimming}},
    };
    for (const State state : all_but({})) {
        for (std::uint8_t event = 0; event < kEventCount; ++event) {
            // Stays empty when no rule matches, and then `on` must return nothing. Climbing on
            // event 13 is different: it must return Climbing itself.
            std::optional<State> expected;
            for (const auto& [events, next, from] : rules) {
                // A later match overwrites an earlier one, so a pair of state and event belongs in
                // one rule only.
                if (std::ranges::count(events, event) && std::ranges::count(from, state)) expected = next;
            }
            // The plus makes an int of the 8-bit number, which then prints as digits and not as a
            // character.
            EXPECT_EQ(on(state, Event{event}), expected) << to_string(state) << " on " << +event;
        }
    }
    EXPECT_THROW(on(Running, Event{26}), base::FatalError);
}

TEST(HumanoidState, HasTheNamesAndNumbersThatScriptsSee) {
    std::string names;
    // A name's place in this string is its number: FallingDown is 0, Running is 8 and Physics is
    // 16.
    for (const State state : all_but({})) (names += to_string(state)) += ' ';
    EXPECT_EQ(names,
              "FallingDown Ragdoll GettingUp Jumping Swimming Freefall Flying Landed Running RunningSlave "
              "RunningNoPhysics StrafingNoPhysics Climbing Seated PlatformStanding Dead Physics ");
}

}  // namespace
}  // namespace world::humanoid
