/*
 * Holds the rules of a state machine as a table with a row for each state and a column for each
 * event. It keeps no current state: the caller passes one in with an event, gets the next state or
 * nothing, and makes the change itself. A state or event out of range stops the program before an
 * array is read.
 */
#include "world/humanoid_state.h"

#include <utility>

#include "world/bounds_check.h"

namespace world::humanoid {
namespace {

// A name's place here is its state's number, which the table's rows and entries use too: 8 is
// Running and 15 is Dead. A new state must therefore take the same place in all of them.
constexpr std::string_view kNames[kStateCount] = {
    "FallingDown", "Ragdoll", "GettingUp",        "Jumping",      "Swimming",         "Freefall",
    "Flying",      "Landed",  "Running",          "RunningSlave", "RunningNoPhysics", "StrafingNoPhysics",
    "Climbing",    "Seated",  "PlatformStanding", "Dead",         "Physics",
};

/// No change.
constexpr std::uint8_t no = kStateCount;

// clang-format off
/// The next state, by current state and event.
constexpr std::uint8_t kTransitions[kStateCount][kEventCount] = {
//    0  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25
    {15,15,no,no,no,13,no,14,no,no,no,no,no,no,no,no,no,no,no,no,no, 2,no,no, 4,no}, // FallingDown
    {15,15, 2,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no, 2,no,no,no,no}, // Ragdoll
    {15,15,no,no,no,13,no,14,no,no, 8,no,no,no,no,no,no,no,no,no,no,no,no,no, 4,no}, // GettingUp
    {15,15,no,no,no,13,no,14,no,no,no,no,no, 5, 5,no,no,no,no,no, 5, 5,no,no,no,no}, // Jumping
    {15,15, 3,no,no,13,no,14,no,no,no,no,no,no,no,no,no,no, 1,no,no,no,no,no,no, 2}, // Swimming
    {15,15,no,no,no,13,no,14,no,no,no,12,no,no,no, 7,no,no,no,no,no,no,no,no, 4,no}, // Freefall
    {15,15,no,no,no,13,no,14,no, 0,no,12,no,no,no, 8,no,no,no,no,no,no,no,no, 4,no}, // Flying
    {15,15,no,no,no,13,no,14,no, 0,no,no,no,no, 5,no,no,no,no,no,no, 8,no,no, 4,no}, // Landed
    {15,15, 3,no,no,13,no,14,no, 0,no,12,no,no, 5,no,no,no, 1,no,no,no,10,no, 4,no}, // Running
    {15,15, 3,no,no,13,no,14,no, 0,no,12,no,no, 5,no,no,no, 1,no,no,no,10,no, 4,no}, // RunningSlave
    {15,15, 3,11,no,13,no,14,no,no,no,12,no,no, 5,no, 8, 8,no, 8,no,no,no, 8, 4,no}, // RunningNoPhysics
    {15,15, 3,no,10,13,no,14,no,no,no,12,no,no, 5,no, 8, 8,no, 8,no,no,no, 8, 4,no}, // StrafingNoPhysics
    {15,15, 3,no,no,13,no,14,no, 0,no,no, 8,12,12,12,no,no,no,no,no,no,no,no, 4,no}, // Climbing
    {15,15, 3,no,no,no, 8,14,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no}, // Seated
    {15,15, 3,no,no,13,no,no, 8,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no}, // PlatformStanding
    {no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no}, // Dead
    {15,15,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no,no}, // Physics
};
// clang-format on

}  // namespace

std::string_view to_string(State state) {
    check_index(std::to_underlying(state), kStateCount);
    return kNames[std::to_underlying(state)];
}

std::optional<State> on(State state, Event event) {
    check_index(std::to_underlying(state), kStateCount);
    check_index(std::to_underlying(event), kEventCount);
    // For example, row 5 (Freefall) and column 11 give 12, Climbing. An entry may also name the
    // row's own state, as column 13 of Climbing does, so a result need not mean a change.
    const std::uint8_t next = kTransitions[std::to_underlying(state)][std::to_underlying(event)];
    // No change is 17, one past the last state, because 0 is already FallingDown.
    return next == no ? std::nullopt : std::optional(State{next});
}

}  // namespace world::humanoid
