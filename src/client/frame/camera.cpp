/*
 * Holds a free camera that keys, the mouse and a followed character move, and decides whether a
 * frame is drawn from it or from a seat set by a script. Flying, trailing, orbiting and turning
 * all write into `free`, while zooming changes the follow distance that the next orbit uses. A
 * script's seat is ignored until it differs from the free camera's position, so what `free` holds
 * when the seat is taken matters. Separately, a character's parts are hidden as the eye nears its
 * head.
 */
#include "client/frame/camera.h"

#include <algorithm>
#include <cmath>

#include "world/place.h"
#include "world/property.h"

namespace client::camera {
namespace {

using world::math::kDegreesPerRadian;
using world::math::kRadiansPerDegree;
using world::math::kUp;
using world::property::to_vec3;

/// From a character's root to its head.
constexpr Vec3 kToHead{0, 1.5f, 0};
constexpr float kSteepestPitch = 89;
constexpr float kNearestFollow = 0.5f;
constexpr float kFarthestFollow = 400;
/// How far the camera keeps from a wall.
constexpr float kWallGap = 0.5f;

float tan_of_half(float degrees) {
    return std::tan(degrees * kRadiansPerDegree / 2);
}

/// How far back from `focus` the camera can go before the centre or a corner of its near plane meets a part.
float room_behind(Vec3 focus, const render::scene::Camera& view, Vec3 looking, float aspect, float wanted,
                  const world::space::Space& space) {
    // Half the near plane's height is its distance times the tangent of half the vertical angle;
    // the width follows from the aspect.
    const float half_height = view.near * tan_of_half(view.field_of_view);
    const float half_width = half_height * aspect;
    const Vec3 back = -looking;
    const Vec3 right = looking.cross(kUp).direction_or_zero();
    const Vec3 across = right * half_width;
    const Vec3 up = right.cross(looking).direction_or_zero() * half_height;
    // By the triangle inequality no corner of a near plane `wanted` back lies farther from the
    // focus than this, so a ray of this length is long enough for all five.
    const float reach = std::sqrt(half_width * half_width + half_height * half_height) + wanted;

    float room = wanted;
    for (const Vec3 offset : {Vec3{}, -across - up, across - up, -across + up, across + up}) {
        const Vec3 direction = (back + offset).direction_or_zero();
        if (const auto hit = space.raycast(focus, direction, reach)) {
            // A slanted ray's hit is projected onto the backward axis before the gap comes off: a
            // hit at 10 along a ray with cosine 0.9 leaves 9 - 0.5 = 8.5. The tightest ray wins,
            // but never below the nearest follow distance.
            const float clear = std::max(back.dot(direction), 0.0f) * hit->distance - kWallGap;
            room = std::min(room, std::max(clear, kNearestFollow));
        }
    }
    return room;
}

}  // namespace

Vec3 FlyCamera::looking() const {
    const float around = yaw * kRadiansPerDegree;
    const float above = pitch * kRadiansPerDegree;
    return Vec3{std::cos(around) * std::cos(above), std::sin(above), std::sin(around) * std::cos(above)}
        .direction_or_zero();
}

// The box is treated as a sphere with a radius of at least 4, so that an empty or tiny one does
// not put the eye on top of it. With a 70 degree view that least radius gives 4 / 0.70 * 1.4,
// about 8 studs.
void FlyCamera::frame(const world::math::Box& box) {
    const float radius = std::max((box.max - box.min).length() / 2, 4.0f);
    const float distance = radius / tan_of_half(field_of_view) * 1.4f;
    const Vec3 away = Vec3{0.35f, 0.28f, 1}.direction_or_zero();
    const Vec3 eye = box.centre() + away * distance;
    // A place may hold parts so far apart that the distance overflows.
    if (eye.is_finite()) position = eye;
    // The angles undo `looking()` for the direction from the eye to the box, here a pitch of about
    // -15 and a yaw of about -109 degrees.
    pitch = std::asin(-away.y) * kDegreesPerRadian;
    yaw = std::atan2(-away.z, -away.x) * kDegreesPerRadian;
}

render::scene::Camera FlyCamera::view() const {
    return {.eye = position, .target = position + looking(), .field_of_view = field_of_view};
}

void Director::fly(const Steering& keys, float dt) {
    const auto axis = [](bool plus, bool minus) { return static_cast<float>(plus - minus); };
    const Vec3 ahead = free.looking();
    const Vec3 right = Vec3{-ahead.z, 0, ahead.x}.direction_or_zero();
    const Vec3 move = ahead * axis(keys.forward, keys.back) + right * axis(keys.right, keys.left) +
                      kUp * axis(keys.up, keys.down);
    // Normalising the sum keeps diagonal flight at the speed of straight flight, and opposite keys
    // cancel to no motion.
    free.position += move.direction_or_zero() * (keys.fast ? 160 : 40) * dt;
}

void Director::trail(Vec3 point) {
    // The horizontal part is not normalised, so a steep pitch brings the camera closer than 24: at
    // -12 degrees it is about 23.5 behind.
    free.position = point - free.looking().horizontal() * 24 + kUp * 10;
}

void Director::orbit(Vec3 point, const world::space::Space& space, float aspect) {
    const Vec3 focus = point + kToHead;
    const Vec3 looking = free.looking();
    // At the nearest distance there is nothing left to shorten, so the rays are skipped.
    const float distance = distance_ <= kNearestFollow
                               ? distance_
                               : room_behind(focus, free.view(), looking, aspect, distance_, space);
    free.position = focus - looking * distance;
}

// Zooming in divides and zooming out multiplies by the same factor, so equal motions cancel within
// the limits: one line takes 12.5 to 10, and one line back gives 12.5 again.
void Director::zoom(float lines) {
    if (lines > 0) distance_ = std::max(distance_ / (1 + 0.25f * lines), kNearestFollow);
    if (lines < 0) distance_ = std::min(distance_ * (1 - 0.25f * lines), kFarthestFollow);
}

void Director::turn(float dx, float dy) {
    constexpr float kDegreesPerUnit = 0.12f;
    // Stopping short of straight up or down keeps the view from being parallel to the up axis,
    // where `room_behind` could not find a right-hand direction.
    free.pitch = std::clamp(free.pitch - kDegreesPerUnit * dy, -kSteepestPitch, kSteepestPitch);
    free.yaw += kDegreesPerUnit * dx;
    if (std::abs(free.yaw) > 360) free.yaw -= std::copysign(360.0f, free.yaw);
}

void Director::take_seat(const std::optional<script::runtime::CameraSeat>& seat) {
    if (seat && !scripted_) {
        const Vec3 moved = (to_vec3(seat->eye) - free.position).abs();
        scripted_ = std::max({moved.x, moved.y, moved.z}) > 0.01f;
    }
    // The takeover is latched, but the seat is not: if a later call brings none, drawing falls
    // back to the free camera while `is_scripted` stays true.
    seat_ = scripted_ ? seat : std::nullopt;
}

render::scene::Camera Director::render_camera() const {
    if (!seat_) return free.view();
    return {
        .eye = to_vec3(seat_->eye), .target = to_vec3(seat_->target), .field_of_view = seat_->field_of_view};
}

float Director::how_far_the_camera_sits(std::optional<Vec3> point) const {
    return point ? (render_camera().eye - (*point + kToHead)).length() : distance_;
}

void fade(dod::dom::Dom& dom, dod::Id character, float distance) {
    // Nearness is 0 at 7 studs and 1 at 2. Below one half it counts as none, so parts jump from
    // opaque to half transparent at 4.5 studs and are fully hidden from 2 inwards.
    const float nearness = (7 - distance) / 5;
    const float transparency = nearness >= 0.5f ? std::min(nearness, 1.0f) : 0.0f;
    for (auto at = dom.next_below(character, character); at; at = dom.next_below(character, *at)) {
        const dod::Name kind = dom.get(*at).class_name;
        if (world::place::is_part_class(kind) || kind == "Decal"_name || kind == "Texture"_name) {
            dom.set(*at, "LocalTransparencyModifier"_name, transparency);
        }
    }
}

}  // namespace client::camera
