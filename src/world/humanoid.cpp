/*
 * Moves a character in fixed substeps paid for out of accumulated frame time. Each substep probes
 * for a ladder and a floor, feeds what it finds to the state machine, derives a standing height
 * and a walk velocity, integrates the motion, pushes the body out of walls and turns it. The
 * stages pass their results on through fields of the Humanoid, so their order matters: the legs,
 * for instance, need the height derived from this substep's floor and state.
 */
#include "world/humanoid.h"

#include <cmath>

#include "base/fatal.h"

namespace world::humanoid {
namespace {

using math::Basis;
using math::Vec3;
using space::kGravity;
using space::Neighbourhood;

constexpr float kLongestFrame = 0.25f;
constexpr float kJumpTime = 0.5f;
constexpr float kLandingTime = 0.05f;
constexpr float kAirTimeBeforeFalling = 0.125f;
constexpr float kFloorReachBelowFeet = 1.5f;
constexpr std::size_t kUsualNearbyParts = 1024;

// The springs below are stiff, so each substep is integrated in many small steps.
constexpr int kIntegrationSteps = 19;
// 19 steps of 1/4560 second fill one substep of 1/240, so this and the step count must change
// together.
constexpr float kIntegrationStep = 1.0f / 4560;
constexpr float kJumpGain = 500;
constexpr float kJumpSpeedTolerance = 0.01f;
constexpr float kLegStiffness = 30000;
constexpr float kLegDamping = 1100;
constexpr float kWalkGain = 1250;
constexpr float kMaxGroundAcceleration = 500;
constexpr float kMaxAirAcceleration = 143;
constexpr float kMaxLift = 10000;
constexpr float kSlipperyFriction = 0.3f;

constexpr float kBodyRadius = 1;
constexpr float kAnkleHeight = 0.5f;
constexpr float kKneeBelowRoot = 1;
constexpr int kPushRounds = 4;
constexpr float kLadderReach = 0.525f;
constexpr float kLadderClearance = 0.3f;

constexpr float kTurnGain = 8;
constexpr float kSnapRadians = 0.02f;

/// The same angle, from 0 up to 360.
float folded(float degrees) {
    const float rest = std::fmod(degrees, 360.0f);
    return rest < 0 ? rest + 360 : rest;
}

/// The upward part of the normal of the steepest floor that can be walked.
float least_floor_normal(const Humanoid& self) {
    return std::cos(self.max_slope * math::kRadiansPerDegree);
}

/// The horizontal part of the wanted direction; a script may have put anything there.
Vec3 walk_direction(const Humanoid& self) {
    const Vec3 direction = self.move_direction.horizontal();
    return direction.is_finite() ? direction : Vec3{};
}

// Also restarts the timer: 0.5 seconds for Jumping, 0.05 for Landed and none for the rest. The
// armed flag tells a timer that ran out from one that was not set.
void enter(Humanoid& self, State next) {
    self.state = next;
    if (self.pending.size() < kMaxPending) self.pending.push_back(next);
    self.timer = next == State::Jumping ? kJumpTime : next == State::Landed ? kLandingTime : 0;
    self.timer_armed = self.timer > 0;
    if (next == State::Jumping) self.jump_spent = false;
}

void feed(Humanoid& self, Event event) {
    if (const auto next = on(self.state, event); next && *next != self.state) enter(self, *next);
}

void sense(Humanoid& self, Neighbourhood& around) {
    self.on_ladder = around.any_part_in(self.ladder_box());
    self.floor = around.floor_under(self.position, self.hip_height + kFloorReachBelowFeet);
    self.floor_part = self.floor.transform([](const space::RayHit& hit) { return hit.id; });
    self.floor_normal = self.floor ? self.floor->normal : math::kUp;
}

// Events are fed one after another, each judged in the state the last one left. Death goes first:
// Dead has no way out in the table, so nothing fed later can undo it.
void update_state(Humanoid& self) {
    self.air_time = self.floor ? 0 : self.air_time + kSubstep;
    if (self.timer > 0) self.timer = std::fmax(self.timer - kSubstep, 0.0f);
    if (self.health <= 0) feed(self, Event::Died);
    if (self.jump && self.jump_power > 0 && self.floor) feed(self, Event::Jumped);
    self.jump = false;
    if (self.state == State::Jumping && self.jump_spent) enter(self, State::Freefall);
    feed(self, self.on_ladder ? Event::OnLadder : Event::OffLadder);
    feed(self, self.in_water ? Event::InWater : Event::OutOfWater);
    // A floor within reach is not reported while the body rises, so that one just leaving the
    // floor is not taken for one that landed.
    if (self.floor && self.velocity.y <= 0) {
        feed(self, Event::OnFloor);
    } else if (!self.floor && self.air_time > kAirTimeBeforeFalling) {
        feed(self, Event::OffFloor);
    }
    if (self.timer_armed && self.timer <= 0) {
        // Cleared before the event, because the state it leads to may arm the timer anew.
        self.timer_armed = false;
        feed(self, Event::TimerRanOut);
    }
}

std::optional<float> stand_height(const Humanoid& self) {
    // Any wall behind the legs counts as a ladder, so a climbing humanoid must keep its feet too.
    const bool on_its_feet =
        self.state == State::Landed || self.state == State::Running || self.state == State::Climbing;
    if (!self.floor || !on_its_feet) return std::nullopt;
    return self.floor->point.y + self.hip_height;
}

Vec3 wanted_velocity(const Humanoid& self) {
    const Vec3 walk = walk_direction(self).direction_or_zero() * self.walk_speed;
    const Vec3 normal = self.floor_normal;
    if (!self.floor || !(normal.y < least_floor_normal(self))) return walk;
    // Up without its part along the normal points up the slope, and its negation down: a normal of
    // (0.6, 0.8, 0) gives (0.8, -0.6, 0). It is zero when the normal is vertical.
    const Vec3 downhill = -(math::kUp - normal * normal.y).direction_or_zero();
    if (downhill == Vec3{}) return walk;
    // Too steep to stand on: only the walk across the slope is kept, and the rest is a slide.
    const Vec3 in_surface = walk - normal * walk.dot(normal);
    return in_surface - downhill * in_surface.dot(downhill) + downhill * self.walk_speed;
}

// The thrust shrinks with the missing speed. From rest, a jump_power of 50 gives 25000, and each
// integration step closes 500/4560, about 11%, of the gap. Within 0.01 of the goal the jump is
// spent, which leaves gravity alone until another jump is entered.
float jump_acceleration(Humanoid& self) {
    const float thrust = (self.jump_power - self.velocity.y) * kJumpGain;
    if (self.velocity.y >= self.jump_power - kJumpSpeedTolerance || thrust <= 0) self.jump_spent = true;
    return self.jump_spent ? -kGravity : thrust;
}

float leg_acceleration(const Humanoid& self) {
    if (!self.stand_height) return -kGravity;
    // A damped spring that can push but not pull. A root 0.1 too low and at rest gets 3000 upward;
    // rising at 3 it would get 3000 - 3300 = -300, so gravity applies instead.
    const float spring =
        (*self.stand_height - self.position.y) * kLegStiffness - kLegDamping * self.velocity.y;
    return spring > 0 ? spring : -kGravity;
}

Vec3 walk_acceleration(const Humanoid& self) {
    Vec3 drive = (self.wanted_velocity - self.velocity).horizontal() * kWalkGain;
    const float limit = self.floor ? kMaxGroundAcceleration : kMaxAirAcceleration;
    if (drive.length() > limit) drive = drive.direction_or_zero() * limit;
    if (!self.floor) return drive;
    const float friction = self.floor->friction;
    // Friction scales the drive after the limit: 0.5 leaves at most 250 on the ground, while 0.2
    // is squared to 0.04 and leaves 20.
    return drive * (friction >= kSlipperyFriction ? friction : friction * friction);
}

Vec3 live_acceleration(Humanoid& self) {
    Vec3 acceleration = walk_acceleration(self);
    acceleration.y = self.state == State::Jumping ? jump_acceleration(self) : leg_acceleration(self);
    // Only a slide along a steep floor has a vertical part.
    if (self.wanted_velocity.y > 0) {
        const float lift = (self.wanted_velocity.y - self.velocity.y) * kWalkGain - acceleration.y;
        acceleration.y += math::clamp(lift, 0, kMaxLift);
    }
    return acceleration;
}

void integrate(Humanoid& self) {
    if (self.state == State::Seated || self.state == State::PlatformStanding) {
        self.acceleration = {};
        self.velocity = {};
        return;
    }
    for (int step = 0; step < kIntegrationSteps; ++step) {
        // Worked out anew in each step, as the spring and the drive depend on the speed just
        // changed. The floor and the standing height stay as probed for the whole substep.
        self.acceleration = self.state == State::Dead ? Vec3{0, -kGravity, 0} : live_acceleration(self);
        self.velocity += self.acceleration * kIntegrationStep;
        self.position += self.velocity * kIntegrationStep;
    }
}

void push_sphere_out(Humanoid& self, Neighbourhood& around, Vec3 centre) {
    for (int round = 0; round < kPushRounds; ++round) {
        const auto overlap = around.push_out(centre, kBodyRadius);
        // A contact that could be stood on is left to the legs.
        if (!overlap || overlap->normal.y > least_floor_normal(self)) return;
        self.position += overlap->push;
        centre += overlap->push;
        if (const float approach = self.velocity.dot(overlap->normal); approach < 0) {
            self.velocity -= overlap->normal * approach;
        }
    }
}

/// The body is three spheres, one above the other.
void push_out_of_walls(Humanoid& self, Neighbourhood& around) {
    const float root = self.position.y;
    // The lowest centre is 0.5 above the feet, so its sphere of radius 1 dips into the floor;
    // push_sphere_out ignores such walkable contacts. The heights are fixed beforehand, but x and
    // z include the pushes of the spheres before.
    for (const float height : {root + (kAnkleHeight - self.hip_height), root - kKneeBelowRoot, root}) {
        push_sphere_out(self, around, {self.position.x, height, self.position.z});
    }
}

void turn(Humanoid& self) {
    self.turn_speed = 0;
    const float yaw = self.rotation.yaw();
    const float facing = std::isfinite(self.facing) ? self.facing : yaw;
    if (self.face_locked) {
        self.rotation = Basis::from_yaw(folded(facing));
    } else if (self.auto_rotate) {
        const Vec3 direction = walk_direction(self);
        const Turn turned = turn_toward(yaw, direction == Vec3{} ? facing : facing_of(direction), kSubstep);
        self.rotation = Basis::from_yaw(turned.yaw);
        self.turn_speed = turned.rate;
    }
}

void recover_from_bad_numbers(Humanoid& self) {
    if (!self.position.is_finite() || !self.velocity.is_finite()) {
        self.position = {0, self.hip_height, 0};
        self.velocity = {};
    }
    if (!self.rotation.is_finite()) {
        self.rotation = {};
        self.turn_speed = 0;
    }
}

void substep(Humanoid& self, Neighbourhood& around) {
    sense(self, around);
    if (self.state != State::Dead) update_state(self);
    self.stand_height = stand_height(self);
    self.wanted_velocity = wanted_velocity(self);
    integrate(self);
    push_out_of_walls(self, around);
    turn(self);
    // Must precede the test below, since a NaN height compares false and would not count as
    // fallen.
    recover_from_bad_numbers(self);
    if (self.state != State::Dead && self.position.y < self.fall_limit) {
        self.health = 0;
        self.velocity = {};
        feed(self, Event::Died);
    }
}

}  // namespace

void Humanoid::step(const space::Space& space, float dt) {
    if (!std::isfinite(dt) || dt <= 0) return;
    accumulator += std::fmin(dt, kLongestFrame);
    // With room made by the first frame, later ones allocate nothing.
    pending.reserve(kMaxPending);
    nearby_parts.reserve(kUsualNearbyParts);
    Neighbourhood around(space, nearby_parts);
    // Time short of a substep waits for the next frame: 0.01 seconds is 2.4 substeps, so two run
    // and 0.4 of one stays.
    while (accumulator >= kSubstep) {
        accumulator -= kSubstep;
        substep(*this, around);
    }
    nearby_parts.clear();
}

void Humanoid::set_sitting(bool sit) {
    feed(*this, sit ? Event::SatDown : Event::StoodUp);
}

void Humanoid::take_damage(float amount) {
    if (max_health < 0) base::fatal("a humanoid's maximum health is negative");
    health = math::clamp(health - amount, 0, max_health);
    if (health <= 0) state = State::Dead;
}

math::Box Humanoid::ladder_box() const {
    const Vec3 centre = position + rotation.column(2).horizontal().direction_or_zero() * kLadderReach;
    return {{centre.x - kLadderReach, position.y - hip_height + kLadderClearance, centre.z - kLadderReach},
            {centre.x + kLadderReach, position.y, centre.z + kLadderReach}};
}

float facing_of(Vec3 direction) {
    if (direction.x == 0 && direction.z == 0) return 0;
    const Vec3 unit = direction.horizontal().direction_or_zero();
    // The result runs from -270 to 90, with -z giving 0 and +x giving -90. It needs no folding
    // here, since turn_toward folds the difference.
    return std::atan2(-unit.z, unit.x) * math::kDegreesPerRadian - 90;
}

Turn turn_toward(float current, float target, float dt) {
    // Folding around 180 picks the short way: from 350 to 10, -340 + 180 = -160 folds to 200,
    // which leaves +20.
    const float gap = (folded(target - current + 180) - 180) * math::kRadiansPerDegree;
    if (std::fabs(gap) < kSnapRadians) return {current + gap * math::kDegreesPerRadian, 0};
    const float rate = kTurnGain * gap;
    // One substep closes 8/240 of the gap. Only a dt above 1/8 second would overshoot, and its
    // step is cut to the gap.
    const float step = std::fabs(rate * dt) > std::fabs(gap) ? gap : rate * dt;
    return {folded(current + step * math::kDegreesPerRadian), rate};
}

}  // namespace world::humanoid
