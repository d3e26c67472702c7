/*
 * Builds mesh draws and places their points in the world, with special scaling that keeps heads
 * round.
 */
#include "render/scene/parts.h"

#include <algorithm>
#include <utility>

#include "render/scene/geometry.h"
#include "render/scene/shapes.h"

namespace render::parts {

using world::math::Basis;
using world::math::Vec3;

Vec3 MeshDraw::to_world(Vec3 point) const {
    Vec3 local = times(point, vertex_scale());
    // With a head scale of 1 across and 2 high the lift is 0.625, so a point at y 0.625 ends at
    // 1.25. A point at exactly 0 goes down with the lower half.
    local.y += point.y > 0 ? head_lift() : -head_lift();
    return position + rotation.to_world(local + offset);
}

MeshDraw build(SharedMesh mesh, Vec3 scale, Vec3 offset, bool head, Vec3 position, const Basis& rotation) {
    MeshDraw draw;
    draw.mesh = std::move(mesh);
    draw.scale = scale;
    draw.head = head;
    return place_geometry(std::move(draw), offset, position, rotation);
}

Vec3 head_scale(Vec3 size, Vec3 factors) {
    const Vec3 wanted = times(size, factors);
    // The narrower side sets both widths, so a head in a long part is not stretched.
    const float across = std::min(wanted.x, wanted.z);
    return Vec3{across, wanted.y, across} / 1.25f;
}

MeshDraw block_geometry(Vec3 size) {
    return build(unit_mesh(Shape::Block), size, {}, false, {}, {});
}

MeshDraw place_geometry(MeshDraw draw, Vec3 offset, Vec3 position, const Basis& rotation) {
    draw.offset = offset;
    draw.position = position;
    draw.rotation = rotation;
    return draw;
}

}  // namespace render::parts
