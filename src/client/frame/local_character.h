#pragma once

#include <chrono>
#include <optional>

#include "client/coregui/core.h"
#include "client/frame/camera.h"
#include "net/to_server.h"
#include "world/humanoid.h"
#include "world/space.h"

namespace client {

/// The player's character: a humanoid that moves among the world's parts, and the model in the tree that
/// scripts steer and that is drawn.
class LocalCharacter {
public:
    using Clock = std::chrono::steady_clock;
    using Vec3 = world::math::Vec3;

    /// Keeps the model out of the tree until there is a world to stand in.
    void hold() { held_ = true; }

    /// Starts afresh at a new spawn point.
    void spawn_at(Vec3 point);

    /// Lifts the hold. The first world also hands the character to the player.
    void enter_the_world();

    /// Has the camera follow where the server says the player is, until the player is in control.
    void seen_at(Vec3 point);

    /// Moves the humanoid and the spawn point, and keeps its state. `yaw` is in degrees.
    void teleport(Vec3 point, float yaw);

    /// Puts the model where the humanoid is, loading it and starting its scripts if there is none.
    void place(Core& core);

    /// Steps the humanoid as scripts ask, and tells them what became of it. `looking` is the free camera's.
    void control(Core& core, const world::space::Space& space, Vec3 looking, float dt);

    /// Clears away a character that fell out of the world, and respawns a dead one after five seconds.
    void see_to_death(Core& core, Clock::time_point now);

    /// What the server is told each frame: where the humanoid is or, before it spawns, the camera.
    net::packet::to_server::Movement movement(const camera::FlyCamera& camera) const;

    /// Whether the player is in control, which is for good.
    bool spawned() const { return spawned_; }

    /// The point that the camera follows.
    std::optional<Vec3> follow_point() const { return follow_point_; }

    /// The model, as the last `place` found it.
    std::optional<dod::Id> model() const { return model_; }

    const world::humanoid::Humanoid& humanoid() const { return humanoid_; }

private:
    bool is_dead() const { return humanoid_.state == world::humanoid::State::Dead; }
    void restart();
    /// A script that heals or hurts the character writes its Humanoid's Health; the humanoid takes that up
    /// before it steps, so that the health which the frame then tells the scripts does not undo it.
    void take_health(const script::runtime::Runtime& runtime);
    void take_orders(script::runtime::Runtime& runtime, Vec3 looking);
    void report_animations(const script::runtime::Runtime& runtime);

    world::humanoid::Humanoid humanoid_;
    Vec3 spawn_point_ = humanoid_.position;
    std::optional<Vec3> follow_point_;
    std::optional<dod::Id> model_;
    std::optional<Clock::time_point> dead_since_;
    /// The health that the scripts were last told, until the first frame of a humanoid tells them.
    std::optional<float> told_health_;
    bool spawned_ = false;
    bool held_ = false;
    bool respawns_ = true;
    bool animations_reported_ = true;
};

}  // namespace client
