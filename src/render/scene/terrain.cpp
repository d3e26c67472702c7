/*
 * Turns the two grid properties of a place's Terrain into mesh draws. `terrain_draws` hands each
 * grid to its own `Mesher`, which decodes and meshes it only when it differs from the grid of the
 * call before. The resulting surface is cut into square tiles, ground apart from water, since
 * ground carries its look in its vertices while water takes it from the Terrain's properties. The
 * meshers belong to the thread, so each thread that asks does its own meshing.
 */
#include "render/scene/terrain.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <utility>

#include "base/saturate.h"
#include "render/scene/flood.h"
#include "render/scene/geometry.h"
#include "render/scene/materials.h"
#include "render/scene/properties.h"
#include "world/terrain.h"

namespace render::scene {
namespace {

using world::math::Vec3;
using world::terrain::kWater;
using world::terrain::TerrainMesh;

// The width in studs of the tiles that are culled as one.
constexpr float kTileSide = 256;
// Ground takes the light as this material does; its vertices choose the pattern.
constexpr std::uint16_t kGroundMaterial = 1360;

struct Soil {
    Pattern pattern;
    std::array<std::uint8_t, 3> colour;
};

// By cell material, from the first solid one.
constexpr Soil kSoils[] = {
    {Pattern::Grass, {104, 148, 68}},     {Pattern::Slate, {104, 110, 116}},
    {Pattern::Concrete, {158, 156, 150}}, {Pattern::Brick, {158, 92, 70}},
    {Pattern::Sand, {214, 196, 148}},     {Pattern::Planks, {152, 116, 78}},
    {Pattern::Rock, {128, 126, 122}},     {Pattern::Ice, {148, 196, 226}},
    {Pattern::Snow, {232, 236, 242}},     {Pattern::Sandstone, {190, 140, 98}},
    {Pattern::Ground, {88, 68, 50}},      {Pattern::Rock, {62, 62, 68}},
    {Pattern::Ground, {130, 106, 76}},    {Pattern::Cobblestone, {220, 120, 56}},
    {Pattern::Concrete, {80, 82, 86}},    {Pattern::Cobblestone, {142, 134, 118}},
    {Pattern::Ice, {178, 212, 230}},      {Pattern::Grass, {84, 128, 56}},
    {Pattern::Snow, {218, 212, 204}},     {Pattern::Sandstone, {212, 198, 168}},
    {Pattern::Tiles, {152, 150, 144}},
};

mesh::Vertex vertex_of(const TerrainMesh& surface, std::uint32_t index, bool is_water) {
    mesh::Vertex vertex{.position = triple_of(surface.positions[index]),
                        .normal = triple_of(surface.normals[index])};
    if (is_water) {
        // The mesher rounds off the water's rim, which would mirror the sky as a bright line.
        if (vertex.normal[1] > 0.1f) vertex.normal = {0, 1, 0};
        return vertex;
    }
    // The material right after water is row 0, grass. Anything below that wraps round to a huge
    // number, so it takes the rock fallback just like a material beyond the table's 21 rows.
    const std::size_t row = std::size_t{surface.materials[index]} - kWater - 1;
    const Soil soil = row < std::size(kSoils) ? kSoils[row] : Soil{Pattern::Rock, {128, 126, 122}};
    vertex.colour = soil.colour;
    vertex.pattern = std::to_underlying(soil.pattern);
    return vertex;
}

// One mesh for each tile that holds triangles of water, or else of ground.
std::vector<parts::SharedMesh> cut_into_tiles(const TerrainMesh& surface, bool is_water) {
    std::map<std::pair<int, int>, std::vector<mesh::Face>> tiles;
    for (std::size_t at = 0; at < surface.indices.size(); at += 3) {
        const mesh::Face face{surface.indices[at], surface.indices[at + 1], surface.indices[at + 2]};
        // The first corner alone decides the tile and whether the triangle is water, so a triangle
        // across a border goes whole into one tile and leaves no gap.
        const Vec3 tile = surface.positions[face[0]] / kTileSide;
        if ((surface.materials[face[0]] == kWater) != is_water) continue;
        // Rounding down, not toward zero, keeps the tiles on either side of the origin apart: x =
        // -10 falls in tile -1 and x = 10 in tile 0.
        tiles[{base::saturate<int>(std::floor(tile.x)), base::saturate<int>(std::floor(tile.z))}].push_back(
            face);
    }
    std::vector<parts::SharedMesh> meshes;
    for (auto& [tile, faces] : tiles) {
        std::vector<mesh::Vertex> vertices;
        std::unordered_map<std::uint32_t, std::uint32_t> renumbered;
        for (mesh::Face& face : faces) {
            for (std::uint32_t& index : face) {
                // Indices into the whole surface become indices into this tile, numbered by first
                // use. Faces 70, 71, 90 and 71, 90, 95 become 0, 1, 2 and 1, 2, 3. The size is
                // read before the vertex is added, so it is that vertex's new index.
                const auto [entry, is_new] = renumbered.try_emplace(index, vertices.size());
                if (is_new) vertices.push_back(vertex_of(surface, index, is_water));
                index = entry->second;
            }
        }
        // A tile that makes no valid mesh is left out; the others still show.
        if (auto made = mesh::Mesh::make(std::move(vertices), std::move(faces))) {
            meshes.push_back(std::make_shared<const mesh::Mesh>(std::move(*made)));
        }
    }
    return meshes;
}

// Must give equal positions equal hashes. `std::hash` does so even for 0 and -0, which compare
// equal.
struct PositionHash {
    std::size_t operator()(Vec3 at) const {
        const std::hash<float> hash;
        return (hash(at.x) * 31 + hash(at.y)) * 31 + hash(at.z);
    }
};

// Chunks share no vertices, so each side of a border has its own normals. Joining them hides the border.
TerrainMesh with_joined_normals(TerrainMesh surface) {
    // Keyed by exact position, so vertices are joined only where their coordinates are equal to
    // the last bit.
    std::unordered_map<Vec3, Vec3, PositionHash> sums(surface.positions.size());
    for (std::size_t at = 0; at < surface.indices.size(); at += 3) {
        const auto corner = [&](std::size_t index) { return surface.positions[surface.indices[at + index]]; };
        // Left at its full length, twice the triangle's area, so larger triangles weigh more: legs
        // of 4 and 4 count 16 times as much as legs of 1 and 1.
        const Vec3 normal = (corner(1) - corner(0)).cross(corner(2) - corner(0));
        for (std::size_t index = 0; index < 3; ++index) sums[corner(index)] += normal;
    }
    for (std::size_t index = 0; index < surface.positions.size(); ++index) {
        const Vec3 normal = sums[surface.positions[index]].direction_or_zero();
        // Where no triangle uses the vertex, or the normals cancel out, the mesher's own normal
        // stays.
        if (normal != Vec3{}) surface.normals[index] = normal;
    }
    return surface;
}

struct Tiles {
    std::vector<parts::SharedMesh> ground;
    std::vector<parts::SharedMesh> water;
};

Tiles mesh_smooth(base::ByteView grid) {
    auto chunks = TRY_OR(Tiles{}, world::terrain::decode(grid));
    Tiles tiles{.ground =
                    cut_into_tiles(with_joined_normals(world::terrain::smooth_surface_of(chunks)), false)};
    // Must come after the ground is meshed, because it changes the chunks that both surfaces are
    // made from.
    flood_banks_and_remove_ground(chunks);
    tiles.water = cut_into_tiles(with_joined_normals(world::terrain::smooth_water_of(chunks)), true);
    return tiles;
}

Tiles mesh_blocks(base::ByteView grid) {
    // This one surface holds ground and water together, so it is cut twice. Its normals are used
    // as they come, without joining. A grid that cannot be decoded gives no tiles.
    const TerrainMesh blocks =
        world::terrain::legacy_surface_of(TRY_OR(Tiles{}, world::terrain::decode_legacy(grid)));
    return {cut_into_tiles(blocks, false), cut_into_tiles(blocks, true)};
}

// The tiles of the grid that was asked for last.
class Mesher {
public:
    explicit Mesher(Tiles (*mesh)(base::ByteView)) : mesh_(mesh) {}

    // The reference stays good as long as the mesher, but a call with another grid replaces the
    // tiles behind it.
    const Tiles& tiles_of(const dod::types::Variant* property) {
        // A missing property counts as false, which is also the starting value, so a place without
        // this grid meshes nothing at first. If a grid goes away later, the change is noticed and
        // empty bytes are meshed in its place.
        const dod::types::Variant grid = property ? *property : dod::types::Variant(false);
        // The payload test is quick and comes first; contents are compared only when the payloads
        // differ.
        if (!grid.shares_payload_with(grid_) && grid != grid_) {
            tiles_ = mesh_(world::property::bytes(&grid).value_or(base::ByteView()));
        }
        // Stored even when the contents were equal, so that the next call with this payload passes
        // the quick test.
        grid_ = grid;
        return tiles_;
    }

private:
    Tiles (*mesh_)(base::ByteView);
    dod::types::Variant grid_ = false;
    Tiles tiles_;
};

parts::MeshDraw water_of(const dod::dom::Instance& terrain) {
    parts::MeshDraw water{.coat = parts::Coat::Water};
    water.tint = colour_of(terrain, "WaterColor"_name, Rgba::from_bytes({24, 108, 136}));
    // Replaces the opaque alpha from `colour_of`. Without the property, 0.3 leaves an alpha of
    // 0.7.
    water.tint.a = 1 - world::math::clamp(number_of(terrain, "WaterTransparency"_name, 0.3f), 0, 1);
    water.reflectance = number_of(terrain, "WaterReflectance"_name, 1);
    water.wave_size = number_of(terrain, "WaterWaveSize"_name, water.wave_size);
    water.wave_speed = number_of(terrain, "WaterWaveSpeed"_name, water.wave_speed);
    return water;
}

}  // namespace

std::vector<parts::MeshDraw> terrain_draws(const dod::dom::Dom& dom) {
    // Each mesher remembers a single grid, so sharing one between the two properties would mesh
    // both again on every call.
    thread_local Mesher smooth(mesh_smooth);
    thread_local Mesher blocks(mesh_blocks);

    std::vector<parts::MeshDraw> draws;
    // Without a Workspace or a Terrain in it, the list is returned empty.
    const dod::Id workspace = TRY_OR(draws, dom.find_class("Workspace"_name));
    const dod::dom::Instance& terrain =
        dom.get(TRY_OR(draws, dom.find_child_of_class(workspace, "Terrain"_name)));
    const parts::MeshDraw water = water_of(terrain);
    for (const Tiles* tiles : {&smooth.tiles_of(terrain.get("SmoothGrid"_name)),
                               &blocks.tiles_of(terrain.get("ClusterGridV3"_name))}) {
        for (const parts::SharedMesh& tile : tiles->ground)
            draws.push_back({.mesh = tile, .material = kGroundMaterial});
        // Each tile gets a copy of the same water settings and differs only in its mesh.
        for (const parts::SharedMesh& tile : tiles->water) draws.emplace_back(water).mesh = tile;
    }
    return draws;
}

}  // namespace render::scene
