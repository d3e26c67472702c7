#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "render/gpu/programs.h"
#include "render/gpu/uploads.h"
#include "render/scene/scene.h"

namespace render::gpu {

/// When something is drawn within the world pass. Only the first casts shadows.
enum class Stage : std::uint8_t { Opaque, Decal, Water, Translucent };

/// What must be the same for things to be drawn in one call.
struct Look {
    Stage stage = Stage::Opaque;
    Shader shader = Shader::Box;
    Features features = 0;
    /// Whether the placement turns the mesh inside out.
    bool mirrored = false;
    /// Whether the texture goes on beyond its edges.
    bool repeats = false;
    const DeviceMesh* mesh = nullptr;
    const Texture* texture = nullptr;

    auto operator<=>(const Look&) const = default;
};

/// Where and how one copy of a mesh is drawn. Mirrors instance.glsl.
struct Record {
    std::array<std::array<float, 4>, 3> rows;
    std::array<float, 4> scale;
    std::array<float, 2> tiling;
    std::array<std::uint8_t, 4> tint;
    std::array<std::uint8_t, 4> texture_tint;
    std::array<std::uint8_t, 4> finish;
    /// For each side of a box, three bits of marking and one that turns its outline off.
    std::uint32_t surfaces;

    /// Points the bound vertex array at the records of the bound buffer, from that index on.
    static void point_at(std::size_t first);
};

/// A solid or a mesh draw, as the device needs it.
struct Item {
    Look look;
    Record record;
    world::math::Box bounds;
};

/// None for a solid that cannot be seen or is nowhere.
std::optional<Item> item_of(const scene::Solid& solid, Uploads& uploads);

/// None for a draw that cannot be seen or is nowhere.
std::optional<Item> item_of(const parts::MeshDraw& draw, Uploads& uploads);

}  // namespace render::gpu
