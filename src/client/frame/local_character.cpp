/*
 * Runs the player's humanoid and keeps the model in the tree in step with it. In a frame,
 * `control` reads what scripts ask, steps the humanoid and tells scripts the outcome, `place` puts
 * the model at the follow point, and `see_to_death` times the respawn. Health travels both ways,
 * so the last value told is remembered to recognise a script's own write. Until the player is in
 * control, the follow point comes from `seen_at` instead of the humanoid.
 */
#include "client/frame/local_character.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "client/coregui/character.h"
#include "client/coregui/player_scripts.h"
#include "client/coregui/problem.h"
#include "client/coregui/tree.h"
#include "client/link/numbers.h"
#include "client/startup/logfile.h"
#include "script/character/animation.h"
#include "script/character/humanoid.h"
#include "script/core/tree.h"
#include "script/input/guiservice.h"
#include "world/property.h"

namespace client {
namespace {

using world::property::to_vec3;

constexpr std::chrono::seconds kRespawnDelay{5};
constexpr float kDefaultWalkSpeed = 16;

}  // namespace

void LocalCharacter::spawn_at(Vec3 point) {
    spawn_point_ = point;
    restart();
}

void LocalCharacter::enter_the_world() {
    held_ = false;
    animations_reported_ = false;
    // Later worlds keep the humanoid as it is, since the flag is already set and no restart
    // follows.
    if (!std::exchange(spawned_, true)) restart();
}

void LocalCharacter::restart() {
    // Assigning a whole new humanoid also drops the velocity, health and Dead state of the old
    // one.
    humanoid_ = {.position = spawn_point_};
    // Forgetting the told health makes `take_health` wait until `control` has told the new value;
    // otherwise the old model's Health could be taken as damage to the new humanoid.
    told_health_.reset();
    follow_point_ = spawn_point_;
    dead_since_.reset();
}

void LocalCharacter::seen_at(Vec3 point) {
    if (!spawned_) follow_point_ = point;
}

void LocalCharacter::teleport(Vec3 point, float yaw) {
    // Setting the spawn point as well makes a later respawn happen here too.
    follow_point_ = spawn_point_ = humanoid_.position = point;
    humanoid_.velocity = {};
    humanoid_.rotation = world::math::Basis::from_yaw(yaw);
    humanoid_.facing = yaw;
}

void LocalCharacter::place(Core& core) {
    // A dead character's model is left where it lies rather than being placed again.
    if (!follow_point_ || held_ || is_dead()) return;
    model_ = coregui::place_character(*core.runtime, core.characters,
                                      world::property::to_vector3(*follow_point_), humanoid_.rotation.yaw());
    if (!model_) return;
    warn_of(coregui::start_character_scripts(core.vm, *model_));
    if (!animations_reported_) report_animations(*core.runtime);
}

void LocalCharacter::report_animations(const script::runtime::Runtime& runtime) {
    const auto humanoid = runtime.local_humanoid();
    if (!humanoid) return;
    std::vector<std::string> ids;
    for (const dod::Id track : script::animation::playing_on(runtime.dom(), *humanoid)) {
        ids.push_back('"' + logfile::printable(script::animation::animation_id_of(runtime.dom(), track)) +
                      '"');
    }
    // With nothing playing the flag stays unset, so the next `place` tries again.
    if (ids.empty()) return;
    animations_reported_ = true;
    logfile::report(logfile::Level::Info,
                    fmt::format("animation: {} playing, [{}]", ids.size(), fmt::join(ids, ", ")));
}

void LocalCharacter::take_health(const script::runtime::Runtime& runtime) {
    const auto humanoid = runtime.local_humanoid();
    if (!humanoid || !told_health_ || is_dead()) return;
    const auto written = script::tree::float_of(runtime.dom().get(*humanoid), "Health"_name);
    // A value equal to the one last told means that no script has changed it. NaN would compare as
    // different, so it is refused first.
    if (!written || std::isnan(*written) || *written == *told_health_) return;
    // The change is passed on as damage: at a health of 100, a written 70 is damage of 30, and a
    // written 120 is damage of -20, which heals.
    humanoid_.take_damage(humanoid_.health - *written);
}

void LocalCharacter::take_orders(script::runtime::Runtime& runtime, Vec3 looking) {
    take_health(runtime);
    const auto walk = runtime.walk_wanted();
    humanoid_.move_direction = walk ? to_vec3(walk->direction).horizontal() : Vec3{};
    humanoid_.walk_speed = walk ? walk->speed : kDefaultWalkSpeed;
    if (runtime.jump_wanted()) {
        humanoid_.set_sitting(false);
        humanoid_.jump = true;
    }
    humanoid_.set_sitting(runtime.sit_wanted());

    // While the runtime has a camera seat, its direction replaces the free camera's, so the
    // character turns with what the script looks at.
    if (const auto seat = runtime.camera_seat()) looking = to_vec3(seat->target) - to_vec3(seat->eye);
    // Looking straight up or down has no heading to face, so the lock also needs some horizontal
    // length.
    humanoid_.face_locked =
        script::guiservice::mouse_is_locked(runtime.dom()) && looking.horizontal().length() > 0.0001f;
    humanoid_.facing = humanoid_.face_locked ? world::humanoid::facing_of(looking) : humanoid_.rotation.yaw();
    humanoid_.auto_rotate = runtime.auto_rotate();
}

void LocalCharacter::control(Core& core, const world::space::Space& space, Vec3 looking, float dt) {
    // Orders come before the step so that they act in this frame, and the reports below come after
    // it so that scripts hear the result.
    take_orders(*core.runtime, looking);
    humanoid_.step(space, dt);
    follow_point_ = humanoid_.position;

    const float speed = humanoid_.velocity.horizontal().length();
    // A step can pass through several states. Scripts hear them in order, all with the final
    // speed, and then the current state, even if nothing changed.
    for (const world::humanoid::State state : humanoid_.pending) {
        script::character::moving(core.context(), std::to_underlying(state), speed);
    }
    humanoid_.pending.clear();
    script::character::moving(core.context(), std::to_underlying(humanoid_.state), speed);
    script::character::health(core.context(), humanoid_.health, humanoid_.max_health);
    // Remembered right after telling, as the base for the next `take_health`.
    told_health_ = humanoid_.health;

    const dod::Id players = coregui::service(core.dom(), "Players"_name);
    respawns_ = core.dom().get(players).get_or("CharacterAutoLoads"_name, true);
}

void LocalCharacter::see_to_death(Core& core, Clock::time_point now) {
    if (!is_dead()) return dead_since_.reset();

    const auto clear_model = [&] {
        coregui::clear_character(*core.runtime);
        model_.reset();
    };
    if (model_ && humanoid_.position.y < humanoid_.fall_limit) clear_model();
    if (!dead_since_) {
        // The wait begins only while respawning is allowed. Once begun, it runs to its end even if
        // the property is turned off meanwhile.
        if (respawns_) dead_since_ = now;
    } else if (now - *dead_since_ >= kRespawnDelay) {
        restart();
        // With the old model gone, the next `place` can load a fresh one for the restarted
        // humanoid.
        clear_model();
        animations_reported_ = false;
    }
}

net::packet::to_server::Movement LocalCharacter::movement(const camera::FlyCamera& camera) const {
    using connection::triple_of;
    // Before the spawn there is no velocity or state to report, so those fields keep their
    // defaults.
    if (!spawned_) {
        return {
            .position = triple_of(camera.position), .yaw_degrees = camera.yaw, .camera_pitch = camera.pitch};
    }
    return {.position = triple_of(humanoid_.position),
            .velocity = triple_of(humanoid_.velocity),
            .yaw_degrees = humanoid_.rotation.yaw(),
            .camera_pitch = camera.pitch,
            .humanoid_state = std::to_underlying(humanoid_.state)};
}

}  // namespace client
