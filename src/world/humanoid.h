#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "world/humanoid_state.h"
#include "world/math.h"
#include "world/space.h"

namespace world::humanoid {

/// The fixed time step of the controller, in seconds.
inline constexpr float kSubstep = 1.0f / 240;
/// Changes of state beyond this many are made but not queued.
inline constexpr std::size_t kMaxPending = 16;

/// Moves a character through a space: write the inputs, call `step`, read the outputs and empty `pending`.
struct Humanoid {
    /// Input: where to walk. Only x and z count, and not their length.
    math::Vec3 move_direction{};
    /// Input: the wanted yaw in degrees, while standing still or `face_locked`.
    float facing = 0;
    /// Input: studs per second.
    float walk_speed = 16;
    /// Input: asks for a jump. The next substep clears it, whether or not it could jump.
    bool jump = false;
    /// Input: turn toward the walk direction.
    bool auto_rotate = true;
    /// Input: face `facing` at once.
    bool face_locked = false;
    /// Input: swim.
    bool in_water = false;

    /// The upward speed of a jump, in studs per second.
    float jump_power = 50;
    /// How far above the floor the root stands, in studs.
    float hip_height = 3;
    /// The steepest floor that can be walked, in degrees.
    float max_slope = 89;
    float health = 100;
    /// Never negative.
    float max_health = 100;
    /// A root below this height dies.
    float fall_limit = -500;

    /// Output: the root, at the hips.
    math::Vec3 position{0, 3, 0};
    /// Output: studs per second.
    math::Vec3 velocity{};
    /// Output: the humanoid faces along the negative third column.
    math::Basis rotation{};
    /// Output: radians per second.
    float turn_speed = 0;
    /// Output: always current, even when `pending` is full.
    State state = State::Freefall;
    /// Output: the changes of state not yet taken, oldest first.
    std::vector<State> pending{};
    /// Output: the part under the feet.
    std::optional<space::PartId> floor_part{};

    /// What the last floor probe found.
    std::optional<space::RayHit> floor{};
    /// Straight up without a floor.
    math::Vec3 floor_normal = math::kUp;
    /// The height that the legs push the root to, while standing.
    std::optional<float> stand_height{};
    /// The walk velocity of the last substep.
    math::Vec3 wanted_velocity{};
    /// The acceleration of the last integration step.
    math::Vec3 acceleration{};
    /// Frame time not yet simulated, in seconds.
    float accumulator = 0;
    /// Seconds since a floor was last seen.
    float air_time = 0;
    /// Seconds until the state times out, if `timer_armed`.
    float timer = 0;
    bool timer_armed = false;
    /// Whether a part is in the ladder box.
    bool on_ladder = false;
    /// Whether the current jump has reached its speed.
    bool jump_spent = false;
    /// Working storage of `step`, kept so that a frame allocates nothing.
    std::vector<space::Index> nearby_parts{};

    /// Simulates `dt` more seconds, a quarter of one at most. Ignores a `dt` that is not finite and positive.
    void step(const space::Space& space, float dt);

    /// Asks to sit down or to stand up.
    void set_sitting(bool sit);

    /// Takes health away, or gives it for a negative amount. At 0 the state is Dead, and that is not queued.
    void take_damage(float amount);

    /// The box in which a part counts as a ladder. It lies behind the legs.
    math::Box ladder_box() const;

    bool operator==(const Humanoid&) const = default;
};

/// The yaw, in degrees, that faces along a direction's horizontal part; 0 when it has none.
float facing_of(math::Vec3 direction);

/// The result of one turning step.
struct Turn {
    /// Degrees.
    float yaw = 0;
    /// Radians per second.
    float rate = 0;
};

/// Turns from one yaw toward another, both in degrees, the short way round for `dt` seconds.
Turn turn_toward(float current, float target, float dt);

}  // namespace world::humanoid
