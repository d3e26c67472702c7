#pragma once

#include <cstdint>

#include "render/scene/parts.h"
#include "world/math.h"

namespace render::parts {

/// The built-in meshes. Each fills the cube from -0.5 to 0.5.
enum class Shape : std::uint8_t {
    /// Its sides come in the order +x, -x, +y, -y, +z, -z.
    Block,
    /// At full height at +Z, falling to -Z.
    Wedge,
    /// Its peak stands over the corner at +X, -Z.
    CornerWedge,
    /// Lies along X.
    Cylinder,
    /// Stands along Y.
    Column,
    Ball,
    /// A block that narrows toward its top.
    Torso,
    /// Its peak stands over the middle.
    Pyramid,
};

/// The one shared mesh of a shape.
const SharedMesh& unit_mesh(Shape shape);

/// The sides of a part, numbered as the NormalId enumeration numbers them.
enum class Side : std::uint8_t { Right, Top, Back, Left, Bottom, Front };

/// The direction that a side faces.
world::math::Vec3 normal_of(Side side);

/// The directions in which a picture on a side runs.
struct SideAxes {
    world::math::Vec3 right;
    world::math::Vec3 up;
};

/// How a picture lies on the side that a normal is nearest to.
SideAxes axes_of(world::math::Vec3 normal);

/// The faces of a mesh that look toward a side, with a picture stretched over the mesh's extent as seen from
/// there. Null when there are none. Each thread shares its results for as long as the mesh lives.
SharedMesh decal_mesh(const SharedMesh& mesh, Side side);

}  // namespace render::parts
