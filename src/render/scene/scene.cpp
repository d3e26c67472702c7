/*
 * Turns the parts of a simulated space into solids and answers questions about a filled scene: the
 * box around its solids, the nearest one along a ray, and how many textures its mesh draws share.
 * `from_space` leaves out parts that are not finite, but solids can also be edited directly, so
 * `bounds` and `pick` test them again.
 */
#include "render/scene/scene.h"

#include <limits>
#include <unordered_set>

#include "render/scene/geometry.h"
#include "world/space.h"

namespace render::scene {

using world::math::Box;
using world::math::Vec3;

Solid Solid::of(const world::part::Part& part) {
    return {
        .colour = Rgba::from_bytes(part.colour, 1 - world::math::clamp(part.transparency, 0, 1)),
        .id = part.id,
        .position = part.position,
        .rotation = part.rotation,
        .size = part.size,
        .surfaces = part.surfaces,
        .material = part.material,
    };
}

Scene Scene::from_space(const world::space::Space& space) {
    Scene scene;
    scene.solids.reserve(space.parts().size());
    for (const world::part::Part& part : space.parts()) {
        // Negated, so that a part whose transparency is NaN still counts as visible.
        if (!(part.transparency >= 1) && part.is_finite()) scene.solids.push_back(Solid::of(part));
    }
    return scene;
}

Box Scene::bounds() const {
    // Small enough that the extent and its squared length stay finite too.
    constexpr Vec3 kFarthest = Vec3::splat(1e18f);
    // Stays empty until a solid counts, so that the origin is not joined into the box of a scene
    // that lies elsewhere.
    std::optional<Box> all;
    for (const Solid& solid : solids) {
        if (!solid.is_finite()) continue;
        const Box box = box_around(solid.position, solid.rotation, solid.size * 0.5f);
        all = all ? joined(*all, box) : box;
    }
    return all ? Box{all->min.clamp(-kFarthest, kFarthest), all->max.clamp(-kFarthest, kFarthest)} : Box{};
}

std::optional<std::uint32_t> Scene::pick(Vec3 origin, Vec3 direction) const {
    direction = direction.direction_or_zero();
    if (!origin.is_finite() || !direction.is_finite() || direction == Vec3{}) return std::nullopt;

    std::optional<std::uint32_t> nearest;
    float reach = std::numeric_limits<float>::max();
    for (const Solid& solid : solids) {
        // Most solids lie far to the side of the ray.
        const Vec3 aside = (solid.position - origin).cross(direction);
        // The direction has length 1, so `aside` is as long as the centre's distance from the
        // ray's line. Half the diagonal, squared, is 0.25 of the squared size; 0.26 leaves room
        // for rounding. A size of 2, 2, 2 gives 3.12 instead of 3. NaN passes this comparison, so
        // the finite test is still needed.
        if (aside.dot(aside) > solid.size.dot(solid.size) * 0.26f || !solid.is_finite()) continue;

        const world::part::Part box{
            .position = solid.position, .rotation = solid.rotation, .size = solid.size.abs()};
        const auto hit = box.raycast(origin, direction, reach);
        if (hit && hit->distance < reach) {
            reach = hit->distance;
            nearest = solid.id;
        }
    }
    return nearest;
}

std::size_t Scene::texture_count() const {
    std::unordered_set<const parts::Texture*> seen;
    for (const parts::MeshDraw& draw : meshes) {
        if (draw.texture) seen.insert(draw.texture.get());
    }
    return seen.size();
}

}  // namespace render::scene
