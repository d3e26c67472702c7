/*
 * Poses a body from the little that a movement tells: position, yaw, velocity and state. step
 * keeps the latest movement and eases the shares of walk and leap towards it; add_to works out the
 * limbs from these and changes nothing in the figure. The colours follow from the user id alone.
 */
#include "local/figure.h"

#include <cmath>
#include <numbers>

#include "client/link/numbers.h"
#include "dod/vazozidoda.h"
#include "local/place/builder.h"
#include "world/humanoid_state.h"

namespace local {
namespace {

using client::connection::vector_of;
using net::packet::Rgb;

constexpr Rgb kSkins[] = {{234, 184, 146}, {255, 204, 153}, {175, 125, 85}, {204, 142, 105}};
constexpr Rgb kShirts[] = {{213, 115, 61}, {13, 105, 172}, {196, 40, 28}, {75, 151, 75}, {107, 50, 124}};
constexpr Rgb kTrousers[] = {{39, 70, 45}, {27, 42, 53}, {105, 64, 40}};

// One full swing there and back covers this distance, so a speed of 14 gives 1.4 swings a second.
constexpr float kStudsPerStride = 10;
constexpr float kFullWalkSpeed = 14;

struct Limb {
    std::string_view name;
    Vec3 size;
    // The joint, from the root; and the part's centre, from the joint.
    Vec3 joint;
    Vec3 centre;
    // Degrees forward at the height of a stride and in a leap, and outward in a leap.
    float walk_swing;
    float leap_swing;
    float leap_spread;
    std::uint32_t Outfit::* colour;
};

// An arm and the leg on its own side have walk swings of opposite sign, so one goes forward as the
// other goes back.
constexpr Limb kLimbs[] = {
    {"Head", {2, 1, 1}, {0, 1, 0}, {0, 0.5f, 0}, 0, 8, 0, &Outfit::skin},
    {"Torso", {2, 2, 1}, {}, {}, 0, 0, 0, &Outfit::shirt},
    {"Left Arm", {1, 2, 1}, {-1.2f, 0.6f, 0}, {-0.3f, -0.6f, 0}, -42, 15, -70, &Outfit::skin},
    {"Right Arm", {1, 2, 1}, {1.2f, 0.6f, 0}, {0.3f, -0.6f, 0}, 42, 15, 70, &Outfit::skin},
    {"Left Leg", {1, 2, 1}, {-0.5f, -1, 0}, {0, -1, 0}, 38, 25, 0, &Outfit::trousers},
    {"Right Leg", {1, 2, 1}, {0.5f, -1, 0}, {0, -1, 0}, -38, -20, 0, &Outfit::trousers},
};

}  // namespace

Outfit Outfit::of(std::uint64_t user_id) {
    const auto pick = [&](std::span<const Rgb> colours) {
        // User 101 gets skin 1, shirt 1 and trousers 2, counted from 0. A change in a list's
        // length deals its colours out anew to existing users.
        const auto [r, g, b] = colours[user_id % colours.size()];
        return dod::vazozidoda::nearest(r, g, b);
    };
    return {pick(kSkins), pick(kShirts), pick(kTrousers)};
}

bool is_airborne(const net::packet::to_server::Movement& movement) {
    using world::humanoid::State;
    // Any other number in the packet counts as being on the ground.
    return State{movement.humanoid_state} == State::Jumping ||
           State{movement.humanoid_state} == State::Freefall;
}

Figure::Figure(std::uint32_t user_id) : user_id_(user_id), outfit_(Outfit::of(user_id)) {}

void Figure::step(const net::packet::to_server::Movement& movement, float dt) {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    movement_ = movement;
    const float speed = vector_of(movement.velocity).horizontal().length();
    // At 60 steps a second this closes a fifth of the gap each time. The cap keeps a step longer
    // than 1/12 second from overshooting.
    const float ease = std::min(12 * dt, 1.0f);
    // At speed 10, a tenth of a second adds a tenth of a turn. The wrap keeps the angle small on a
    // long walk, and the sine doesn't notice it.
    stride_ = std::fmod(stride_ + speed * dt * kTurn / kStudsPerStride, kTurn);
    walking_ = std::lerp(walking_, is_airborne(movement) ? 0 : std::min(speed / kFullWalkSpeed, 1.0f), ease);
    leaping_ = std::lerp(leaping_, is_airborne(movement) ? 1.0f : 0.0f, ease);
}

void Figure::add_to(std::vector<net::packet::Part>& parts) const {
    const Frame root{vector_of(movement_.position), Basis::from_yaw(movement_.yaw_degrees)};
    for (const Limb& limb : kLimbs) {
        const float swing = limb.walk_swing * walking_ * std::sin(stride_) + limb.leap_swing * leaping_;
        // Read from the right: the part is set off from its joint, spread, swung, moved to the
        // joint and then to the root. It therefore turns about the joint, not about its own
        // middle. At rest the left arm's centre lies at (-1.5, 0, 0) from the root.
        const Frame placed = root * Frame{limb.joint, pitched(swing)} *
                             Frame{{}, rolled(limb.leap_spread * leaping_)} * Frame{limb.centre};
        // Ids run on through the whole list, so a second figure takes 7 to 12.
        parts.push_back(on_the_wire({.id = static_cast<std::uint32_t>(parts.size() + 1),
                                     .position = placed.position,
                                     .rotation = placed.rotation,
                                     .size = limb.size,
                                     .surfaces = {},
                                     .colour = dod::vazozidoda::rgb(outfit_.*limb.colour)}));
        // There is no fallback, so a name in kLimbs must be one that body_part knows.
        parts.back().shape.kind = net::packet::form::body_part(limb.name).value();
    }
}

net::packet::PlayerEntry Figure::entry() const {
    return {.user_id = user_id_,
            .position = movement_.position,
            .yaw_radians = movement_.yaw_degrees * world::math::kRadiansPerDegree,
            .health = 100,
            .max_health = 100};
}

}  // namespace local
