#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "mesh/mesh.h"
#include "render/colour.h"
#include "render/images/picture.h"
#include "world/math.h"

namespace render::parts {

/// One corner of a mesh.
using MeshVertex = mesh::Vertex;

/// A decoded picture.
using Texture = images::Picture;

/// A mesh that draws and threads share. The renderer uploads it once and keeps it while anyone holds it.
using SharedMesh = std::shared_ptr<const mesh::Mesh>;

/// A picture, shared in the same way.
using SharedTexture = std::shared_ptr<const Texture>;

/// How a mesh draw is shaded.
enum class Coat : std::uint8_t {
    /// The texture lies over the tint, which shows where the texture is clear.
    Paint,
    /// Only the texture shows, on top of the opaque surface that lies in the same place.
    Decal,
    /// A decal on a surface that can be seen through, so that it is sorted with that surface.
    Film,
    /// Rippling water of the tint's colour and opacity.
    Water,
};

/// A shared mesh and where and how to draw it. Draws of one mesh and texture are drawn together.
struct MeshDraw {
    /// A draw without a mesh shows nothing.
    SharedMesh mesh;
    SharedTexture texture;
    /// The mesh is scaled, moved by `offset`, rotated, and moved to `position`.
    world::math::Vec3 scale{1, 1, 1};
    world::math::Vec3 offset;
    world::math::Basis rotation;
    world::math::Vec3 position;
    /// Keeps the rims of a head round: its halves take the x scale and are pulled apart to reach the y scale.
    bool head = false;
    Rgba tint;
    /// Multiplies the texture's colours; its alpha is not used.
    Rgba texture_tint;
    /// How often the texture repeats across and down.
    std::array<float, 2> tiling{1, 1};
    std::uint16_t material = 256;
    float reflectance = 0;
    Coat coat = Coat::Paint;
    /// For water: the height of the waves, from 0 to 1, and their speed, from 0 to 100.
    float wave_size = 0.15f;
    float wave_speed = 10;

    /// The scale that the vertices take: `scale`, but for the y of a head.
    world::math::Vec3 vertex_scale() const { return {scale.x, head ? scale.x : scale.y, scale.z}; }

    /// How far each half of a head moves from the middle; 0 for other meshes.
    float head_lift() const { return head ? 0.625f * (scale.y - scale.x) : 0; }

    /// Where a point of the mesh lies in the world.
    world::math::Vec3 to_world(world::math::Vec3 point) const;
};

/// A white, untextured draw of the mesh in that place.
MeshDraw build(SharedMesh mesh, world::math::Vec3 scale, world::math::Vec3 offset, bool head,
               world::math::Vec3 position, const world::math::Basis& rotation);

/// The scale of a head mesh for a part of that size, with the factors of its SpecialMesh.
world::math::Vec3 head_scale(world::math::Vec3 size, world::math::Vec3 factors);

/// A box of that size about the origin. Each side shows the whole texture.
MeshDraw block_geometry(world::math::Vec3 size);

/// The draw with that offset, position and rotation.
MeshDraw place_geometry(MeshDraw draw, world::math::Vec3 offset, world::math::Vec3 position,
                        const world::math::Basis& rotation);

}  // namespace render::parts
