/*
 * Builds box-shaped geometry from terrain chunks: cube meshes for smooth and legacy grids, and
 * pinned blocks for collision. The two meshers find a cell's neighbours differently, through a
 * Window of copied samples or a map of legacy chunks, but both pass a hidden-face test to the same
 * cube builder. Running out of room travels upward as false from the vertex or block that did not
 * fit. The whole chunk is then taken back, so a result ends on a chunk boundary.
 */
#include <algorithm>
#include <iterator>

#include "world/terrain.h"
#include "world/terrain/cells.h"

namespace world::terrain {
namespace {

using math::Vec3;

/// One face of a unit cube; the normal is also the step to the cell that may hide it.
struct Face {
    std::array<int, 3> normal;
    Vec3 corners[4];
};

// Corners run so that (second - first) x (third - first) points along the normal, which gives the
// triangles of `add_cube` one winding. The order of the entries also indexes `beyond` in
// `add_legacy_cubes`.
constexpr Face kFaces[] = {
    {{1, 0, 0}, {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}},
    {{-1, 0, 0}, {{0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {0, 0, 0}}},
    {{0, 1, 0}, {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}},
    {{0, -1, 0}, {{0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {1, 0, 1}}},
    {{0, 0, 1}, {{1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0, 1}}},
    {{0, 0, -1}, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}},
};

/// By cell material. The first entry also serves the materials past the end.
constexpr std::uint8_t kBlockyMaterials[] = {8, 2, 6, 5, 8, 3, 8, 8, 15, 7, 7, 8, 4, 3, 4, 5, 9, 1};

constexpr std::uint8_t kEmptyLegacyKind = 5;

/// Adds each face of a cube for which `is_hidden(face)` is false. False when the mesh is full.
template <typename IsHidden>
bool add_cube(TerrainMesh& mesh, Vec3 corner, std::uint8_t cell_material, IsHidden is_hidden) {
    // With 18 entries, material 17 maps to 1, while 18 or 200 falls back to entry 0 and gives 8.
    const std::uint8_t material =
        kBlockyMaterials[cell_material < std::size(kBlockyMaterials) ? cell_material : 0];
    for (std::size_t face = 0; face < std::size(kFaces); ++face) {
        if (is_hidden(face)) continue;
        const auto [x, y, z] = kFaces[face].normal;
        const Vec3 normal{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
        // Taken before the corners go in, so that the six indices below can name them. Faces share
        // no vertices, since each needs its own normal.
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        for (const Vec3 offset : kFaces[face].corners) {
            if (!add_vertex(mesh, (corner + offset) * kCellSide, normal, material)) return false;
        }
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return true;
}

/// The cell across a face. `cell` lies in an array of `width` by `width` layers, and not on its border.
const Cell& across(const Cell& cell, const Face& face, std::size_t width) {
    const auto stride = static_cast<std::ptrdiff_t>(width);
    // The stride is signed because steps go both ways: at width 35 the cell below is 35 * 35 =
    // 1225 places back.
    return (&cell)[face.normal[0] + stride * (face.normal[2] + stride * face.normal[1])];
}

bool add_smooth_cubes(TerrainMesh& mesh, const Chunk& chunk, Window& window) {
    const std::span<const Cell> samples = window.samples();
    const std::size_t width = window.width();
    const Coords first = first_cell(chunk);
    return for_each_cell(chunk.side, chunk.side, [&](std::size_t x, std::size_t y, std::size_t z) {
        // The window starts one cell before the chunk, hence each + 1. That border also keeps
        // `across` inside the samples for cells at the chunk's edge.
        const Cell& cell = samples[x + 1 + width * (z + 1 + width * (y + 1))];
        const auto is_hidden = [&](std::size_t face) {
            // Water hides a face just as solid does, so no face is made between the two.
            return across(cell, kFaces[face], width).material != kAir;
        };
        return cell.material == kAir || add_cube(mesh, corner_of(first, x, y, z), cell.material, is_hidden);
    });
}

using LegacyMap = std::unordered_map<grid::Cell, const LegacyChunk*, grid::CellHash>;

bool is_filled(LegacyCell cell) {
    return cell.material != 0 && cell.kind != kEmptyLegacyKind;
}

bool add_legacy_cubes(TerrainMesh& mesh, const LegacyChunk& chunk, const LegacyMap& by_coords) {
    constexpr std::size_t kWidth = LegacyChunk::kWidth;
    constexpr std::size_t kHeight = LegacyChunk::kHeight;
    const auto [chunk_x, chunk_y, chunk_z] = chunk.coords;
    const auto chunk_at = [&](const std::array<int, 3>& step) {
        // Chunk coordinates are 16-bit but the sum is wider, so a step up from 32767 looks for
        // 32768 and finds nothing instead of wrapping round.
        const auto found = by_coords.find({chunk_x + step[0], chunk_y + step[1], chunk_z + step[2]});
        return found == by_coords.end() ? nullptr : found->second;
    };
    const LegacyChunk* const here = chunk_at({0, 0, 0});
    std::array<const LegacyChunk*, std::size(kFaces)> beyond{};
    std::ranges::transform(kFaces, beyond.begin(), chunk_at, &Face::normal);

    const Coords first{chunk_x * std::int64_t{kWidth}, chunk_y * std::int64_t{kHeight},
                       chunk_z * std::int64_t{kWidth}};
    return for_each_cell(kWidth, kHeight, [&](std::size_t x, std::size_t y, std::size_t z) {
        const auto is_hidden = [&](std::size_t face) {
            // A step below 0 wraps round, to a number that the remainders below map to the far side.
            const std::size_t next_x = x + static_cast<std::size_t>(kFaces[face].normal[0]);
            const std::size_t next_y = y + static_cast<std::size_t>(kFaces[face].normal[1]);
            const std::size_t next_z = z + static_cast<std::size_t>(kFaces[face].normal[2]);
            // A normal has one non-zero axis, so a step out of the chunk lands in the chunk beyond
            // that very face. The wrap below 0 reaches the far cell only while kWidth and kHeight
            // are powers of two.
            const LegacyChunk* owner =
                next_x < kWidth && next_y < kHeight && next_z < kWidth ? here : beyond[face];
            // With no chunk beyond, the face counts as open and is added.
            return owner != nullptr &&
                   is_filled(owner->cell(next_x % kWidth, next_y % kHeight, next_z % kWidth));
        };
        const LegacyCell cell = chunk.cell(x, y, z);
        return !is_filled(cell) || add_cube(mesh, corner_of(first, x, y, z), cell.material, is_hidden);
    });
}

bool is_solid(Cell cell) {
    // Relies on air and water having the lowest material numbers. Without the occupancy test, an
    // empty cell would yield a block of no height.
    return cell.material > kWater && cell.occupancy != 0;
}

part::Part collision_block(Vec3 corner, Cell cell) {
    // The block stands on the floor of its cell: occupancy 51 gives 51 / 255 = 0.2 of a cell side,
    // with the centre 0.1 of a side above the floor.
    const float height = static_cast<float>(cell.occupancy) / 255 * kCellSide;
    const Vec3 size{kCellSide, height, kCellSide};
    return {.position = corner * kCellSide + size * 0.5f,
            .size = size,
            .material = cell.material,
            .pinned = true};
}

bool add_collision_blocks(std::vector<part::Part>& parts, const Chunk& chunk, std::size_t limit) {
    const std::size_t side = chunk.side;
    const Coords first = first_cell(chunk);
    return for_each_cell(side, side, [&](std::size_t x, std::size_t y, std::size_t z) {
        const Cell& cell = chunk.cells[x + side * (z + side * y)];
        if (!is_solid(cell)) return true;
        // Only inner cells may be passed to `across`, which would otherwise read outside the
        // chunk's own array, so border cells keep their blocks even when buried. With side 4, the
        // inner cells have coordinates 1 and 2; with side 1 or 2 there are none.
        const bool inner = std::min({x, y, z}) > 0 && std::max({x, y, z}) + 1 < side;
        const auto is_covered = [&](const Face& face) { return is_solid(across(cell, face, side)); };
        if (inner && std::ranges::all_of(kFaces, is_covered)) return true;
        // Tested before the push, so exactly `limit` blocks still succeed and false means that one
        // more was needed.
        if (parts.size() == limit) return false;
        parts.push_back(collision_block(corner_of(first, x, y, z), cell));
        return true;
    });
}

}  // namespace

TerrainMesh surface_of(std::span<const Chunk> chunks) {
    Window window(chunks);
    return mesh_chunks(chunks.size(), [&](TerrainMesh& mesh, std::size_t index) {
        const Contents contents = window.move_to(index);
        // Covers the neighbours too, so this may let through a chunk that adds no face, but it
        // skips none that would. Missing neighbours count as air, so a lone full chunk still gets
        // its outer faces.
        const bool has_surface = contents.air && (contents.water || contents.solid);
        return !has_surface || add_smooth_cubes(mesh, chunks[index], window);
    });
}

TerrainMesh legacy_surface_of(std::span<const LegacyChunk> chunks) {
    LegacyMap by_coords;
    // The map must be complete before meshing starts, because a neighbour may come later in the
    // span.
    for (const LegacyChunk& chunk : chunks) {
        by_coords[{chunk.coords[0], chunk.coords[1], chunk.coords[2]}] = &chunk;
    }
    return mesh_chunks(chunks.size(), [&](TerrainMesh& mesh, std::size_t index) {
        return add_legacy_cubes(mesh, chunks[index], by_coords);
    });
}

std::size_t solid_cells(std::span<const Chunk> chunks) {
    std::size_t count = 0;
    for (const Chunk& chunk : chunks) {
        // Everything but air is counted, so water is included and occupancy plays no part, unlike
        // in `is_solid`.
        count += chunk.cells.size() -
                 static_cast<std::size_t>(std::ranges::count(chunk.cells, kAir, &Cell::material));
    }
    return count;
}

std::vector<part::Part> collision_parts(std::span<const Chunk> chunks, std::size_t limit) {
    std::vector<part::Part> parts;
    for (const Chunk& chunk : chunks) {
        const std::size_t before = parts.size();
        // Later chunks are not tried, even if they would fit: with a limit of 100 and chunks
        // needing 60, 50 and 10 blocks, the result holds 60.
        if (!add_collision_blocks(parts, chunk, limit)) {
            parts.resize(before);
            break;
        }
    }
    return parts;
}

}  // namespace world::terrain
