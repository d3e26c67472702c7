/*
 * Turns the solids and mesh draws of a scene into items: a look that decides what can share a draw
 * call, a record for the instance buffer, and bounds for culling. Both kinds go through `placed`,
 * which turns away what cannot be seen or lies out of range, and then gain a material. Mesh draws
 * also get a coat, which may replace the whole look, so their mesh and texture are set last.
 */
#include "render/gpu/item.h"

#include <cmath>
#include <utility>

#include "render/scene/geometry.h"
#include "render/scene/materials.h"
#include "render/scene/shapes.h"

namespace render::gpu {
namespace {

using world::math::Basis;
using world::math::Box;
using world::math::clamp;
using world::math::Vec3;

// Beyond this a float no longer tells studs apart, and the shaders' products would overflow.
constexpr Box kWorld = Box::around({}, Vec3::splat(1e9f));

constexpr Attribute kRecordAttributes[] = {
    {4, 4, GL_FLOAT, offsetof(Record, rows)},
    {5, 4, GL_FLOAT, offsetof(Record, rows) + 16},
    {6, 4, GL_FLOAT, offsetof(Record, rows) + 32},
    {7, 4, GL_FLOAT, offsetof(Record, scale)},
    {8, 2, GL_FLOAT, offsetof(Record, tiling)},
    {9, 4, GL_UNSIGNED_BYTE, offsetof(Record, tint), Attribute::Read::Normalised},
    {10, 4, GL_UNSIGNED_BYTE, offsetof(Record, texture_tint), Attribute::Read::Normalised},
    {11, 4, GL_UNSIGNED_BYTE, offsetof(Record, finish)},
    {12, 1, GL_UNSIGNED_INT, offsetof(Record, surfaces), Attribute::Read::AsInteger},
};

// Fills in all that a box and a mesh draw have in common. `local` is the box around the scaled mesh.
std::optional<Item> placed(Vec3 position, const Basis& rotation, Vec3 scale, const Box& local, Rgba tint) {
    // The braces zero the record, which has no defaults of its own; `item_of` relies on that when
    // it ORs bits into `surfaces`.
    Item item{};
    item.bounds =
        box_around(position + rotation.to_world(local.centre()), rotation, (local.max - local.min) / 2);
    item.record.tint = tint.to_bytes();
    // Alpha is judged as the byte that the device will get, so one that comes out as 0 is dropped.
    if (item.record.tint[3] == 0 || !scale.is_finite()) return std::nullopt;
    if (!kWorld.contains(item.bounds.min) || !kWorld.contains(item.bounds.max)) return std::nullopt;

    const auto row = [&](std::size_t axis) {
        return Vec3{rotation.m[axis * 3], rotation.m[axis * 3 + 1], rotation.m[axis * 3 + 2]};
    };
    for (std::size_t axis = 0; axis < 3; ++axis)
        item.record.rows[axis] = {row(axis).x, row(axis).y, row(axis).z, position[axis]};
    item.record.scale = {scale.x, scale.y, scale.z, 0};
    // The sign of the determinant: one negative scale mirrors, as (-1, 1, 1) gives -1 without
    // rotation, but two cancel out.
    item.look.mirrored = row(0).cross(row(1)).dot(row(2)) * scale.x * scale.y * scale.z < 0;
    item.look.stage = item.record.tint[3] == 255 ? Stage::Opaque : Stage::Translucent;
    return item;
}

void apply_material(Item& item, std::uint16_t number, float reflectance) {
    const scene::Material& material = scene::material_of(number);
    // `fmax` takes the number when the other is NaN, so a NaN reflectance falls back to the
    // material's.
    item.record.finish = {std::to_underlying(material.pattern),
                          byte_of(std::fmax(reflectance, material.reflectance)), byte_of(material.gloss),
                          byte_of(material.glow)};
    if (material.pattern != scene::Pattern::None) item.look.features |= kPatterned;
    if (item.record.finish[1] != 0) item.look.features |= kReflective;
}

void apply_coat(Item& item, const parts::MeshDraw& draw) {
    switch (draw.coat) {
        case parts::Coat::Paint: item.look.shader = Shader::Mesh; break;
        case parts::Coat::Decal:
        case parts::Coat::Film:
            item.look.shader = Shader::Decal;
            item.look.stage = draw.coat == parts::Coat::Decal ? Stage::Decal : Stage::Translucent;
            break;
        case parts::Coat::Water:
            // This drops the features and all else but the mirroring, so `apply_material` has to
            // come before and the mesh after.
            item.look = {.stage = Stage::Water, .shader = Shader::Water, .mirrored = item.look.mirrored};
            // Water takes no texture, so its waves travel in the tiling.
            item.record.tiling = {clamp(draw.wave_size, 0, 1), clamp(draw.wave_speed, 0, 100)};
            break;
    }
}

}  // namespace

// Starting at a byte offset lets a run begin at any record: at 88 bytes each, index 3 starts at
// byte 264.
void Record::point_at(std::size_t first) {
    gpu::point_at(kRecordAttributes, sizeof(Record), 1, first * sizeof(Record));
}

std::optional<Item> item_of(const scene::Solid& solid, Uploads& uploads) {
    const Vec3 size = solid.size.abs();
    Item item = TRY_OR(std::nullopt,
                       placed(solid.position, solid.rotation, size, Box::around({}, size / 2), solid.colour));
    apply_material(item, solid.material, solid.reflectance);
    for (std::size_t side = 0; side < solid.surfaces.size(); ++side) {
        const std::uint32_t marking = std::to_underlying(scene::marking_of(solid.surfaces[side]));
        // Four bits a side: a marking of 3 on side 2 becomes 3 << 8, or 768. The outline bit alone
        // does not ask for studs.
        item.record.surfaces |= (marking | (solid.surfaces[side] == scene::kSmoothNoOutlines ? 8 : 0))
                                << (4 * side);
        if (marking != 0) item.look.features |= kStudded;
    }
    item.look.mesh = &uploads.mesh(unit_mesh(parts::Shape::Block));
    return item;
}

std::optional<Item> item_of(const parts::MeshDraw& draw, Uploads& uploads) {
    if (!draw.mesh || !std::isfinite(draw.head_lift())) return std::nullopt;
    const Vec3 scale = draw.vertex_scale();
    const Box unscaled = bounds_of(*draw.mesh);
    const Box local = Box::spanning(times(unscaled.min, scale), times(unscaled.max, scale))
                          .grown(std::abs(draw.head_lift()));
    // Even the clearest water mirrors the sky.
    Rgba tint = draw.tint;
    // As a byte this is at least 2, so `placed` does not drop clear water.
    if (draw.coat == parts::Coat::Water) tint.a = std::fmax(tint.a, 0.01f);

    Item item = TRY_OR(std::nullopt, placed(draw.position + draw.rotation.to_world(draw.offset),
                                            draw.rotation, scale, local, tint));
    item.record.scale[3] = draw.head_lift();
    item.record.tiling = {clamp(draw.tiling[0], 0, 1e6f), clamp(draw.tiling[1], 0, 1e6f)};
    item.record.texture_tint = draw.texture_tint.to_bytes();
    apply_material(item, draw.material, draw.reflectance);
    apply_coat(item, draw);
    item.look.mesh = &uploads.mesh(draw.mesh);
    if (draw.texture && draw.coat != parts::Coat::Water) {
        item.look.texture = &uploads.texture(draw.texture);
        item.look.features |= kPictured;
        // Decals and films repeat only when tiled more than once along an axis. The flag is part
        // of the look, so one texture may need two calls.
        item.look.repeats = draw.coat == parts::Coat::Paint || draw.tiling[0] > 1 || draw.tiling[1] > 1;
    }
    return item;
}

}  // namespace render::gpu
