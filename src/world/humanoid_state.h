#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace world::humanoid {

/// What a humanoid is doing. The numbers are those that scripts see as HumanoidStateType.
enum class State : std::uint8_t {
    FallingDown,
    Ragdoll,
    GettingUp,
    Jumping,
    Swimming,
    Freefall,
    Flying,
    Landed,
    Running,
    RunningSlave,
    RunningNoPhysics,
    StrafingNoPhysics,
    Climbing,
    Seated,
    PlatformStanding,
    Dead,
    Physics,
};

/// How many states there are.
inline constexpr std::size_t kStateCount = 17;

/// A column of the state table. The controller feeds the named ones; every number below 26 is valid.
enum class Event : std::uint8_t {
    Died = 0,
    Jumped = 2,
    SatDown = 5,
    StoodUp = 6,
    OnLadder = 11,
    OffLadder = 12,
    OffFloor = 14,
    OnFloor = 15,
    TimerRanOut = 21,
    InWater = 24,
    OutOfWater = 25,
};

/// How many events there are.
inline constexpr std::size_t kEventCount = 26;

/// The state's name, such as "Running".
std::string_view to_string(State state);

/// The state that an event leads to, or none when the state ignores it.
std::optional<State> on(State state, Event event);

}  // namespace world::humanoid
