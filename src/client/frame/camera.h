#pragma once

#include <optional>

#include "dod/dom.h"
#include "render/scene/camera.h"
#include "script/core/runtime.h"
#include "world/math.h"
#include "world/space.h"

namespace client::camera {

using world::math::Vec3;

/// The client's own camera. Angles are in degrees.
struct FlyCamera {
    Vec3 position{0, 20, 60};
    /// 0 looks along +x, 90 along +z.
    float yaw = -90;
    /// From -89 to 89; positive looks up.
    float pitch = -12;
    /// Vertical.
    float field_of_view = 70;

    /// The unit direction in which it looks.
    Vec3 looking() const;

    /// Moves and turns it so that the whole box is in view.
    void frame(const world::math::Box& box);

    /// What it shows.
    render::scene::Camera view() const;
};

/// The keys that fly the camera until a character spawns.
struct Steering {
    bool forward = false;
    bool back = false;
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    bool fast = false;
};

/// Decides what a frame looks through: the client's camera, until a script first moves the tree's Camera.
class Director {
public:
    FlyCamera free;

    /// Moves the free camera for `dt` seconds.
    void fly(const Steering& keys, float dt);

    /// Puts the free camera behind and above a point.
    void trail(Vec3 point);

    /// Puts the free camera at the follow distance from the head of a character at `point`, or in front of
    /// whatever would hide that head. `aspect` is the view's width over its height.
    void orbit(Vec3 point, const world::space::Space& space, float aspect);

    /// Shortens the follow distance for a positive number of wheel lines, and lengthens it for a negative
    /// one.
    void zoom(float lines);

    /// Turns the free camera by a motion of the mouse.
    void turn(float dx, float dy);

    /// Takes note of where scripts have left the tree's Camera.
    void take_seat(const std::optional<script::runtime::CameraSeat>& seat);

    /// Whether scripts have taken the camera over, which is for good.
    bool is_scripted() const { return scripted_; }

    /// The camera that the frame draws with.
    render::scene::Camera render_camera() const;

    /// The distance from the eye to the head of a character at `point`; without one, the follow distance.
    float how_far_the_camera_sits(std::optional<Vec3> point) const;

private:
    float distance_ = 12.5f;
    bool scripted_ = false;
    std::optional<script::runtime::CameraSeat> seat_;
};

/// Makes a character fade as the camera comes within `distance` studs of its head.
void fade(dod::dom::Dom& dom, dod::Id character, float distance);

}  // namespace client::camera
