#pragma once

#include <span>
#include <string>
#include <vector>

#include "render/gui/rect.h"
#include "render/scene/camera.h"
#include "world/math.h"

namespace render::nametag {

/// What is shown over one character. Distances are in studs from the camera.
struct Tag {
    std::string text;
    /// Of the head.
    world::math::Vec3 position;
    /// Of the name; its alpha is not used.
    Rgba colour;
    float health = 100;
    float max_health = 100;
    float name_distance = 100;
    float health_distance = 100;
    float transparency = 0;
};

/// The names and health bars, 1.5 studs above each head, far ones first. A tag that is more than 100 studs
/// away, all but transparent, or off the screen gives none.
std::vector<gui::Rect> draw(std::span<const Tag> tags, const scene::Camera& camera, gui::Pair screen);

}  // namespace render::nametag
