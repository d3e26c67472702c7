#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "world/grid.h"
#include "world/math.h"
#include "world/terrain.h"

// What the meshers and the collision builder share. Nothing outside this folder includes it.
namespace world::terrain {

/// The x, y and z of a global cell; wide, because chunk coordinates use all of 32 bits.
using Coords = std::array<std::int64_t, 3>;

/// The global cell at which a chunk begins.
inline Coords first_cell(const Chunk& chunk) {
    const auto side = static_cast<std::int64_t>(chunk.side);
    return {chunk.coords[0] * side, chunk.coords[1] * side, chunk.coords[2] * side};
}

/// The lower corner, in cells, of the cell that lies (x, y, z) from a global cell.
inline math::Vec3 corner_of(const Coords& first, std::size_t x, std::size_t y, std::size_t z) {
    const auto at = [](std::int64_t start, std::size_t offset) {
        return static_cast<float>(start + static_cast<std::int64_t>(offset));
    };
    return {at(first[0], x), at(first[1], y), at(first[2], z)};
}

/// Calls `visit(x, y, z)` for a block of cells in stored order, and stops with false when it returns false.
template <typename Visit>
bool for_each_cell(std::size_t width, std::size_t height, Visit visit) {
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t z = 0; z < width; ++z) {
            for (std::size_t x = 0; x < width; ++x) {
                if (!visit(x, y, z)) return false;
            }
        }
    }
    return true;
}

/// Builds a mesh chunk by chunk. When `add_chunk(mesh, index)` runs out of room it returns false; what it
/// added is then taken back and the mesh ends there.
template <typename AddChunk>
TerrainMesh mesh_chunks(std::size_t chunk_count, AddChunk add_chunk) {
    TerrainMesh mesh;
    for (std::size_t index = 0; index < chunk_count; ++index) {
        const std::size_t vertex_count = mesh.positions.size();
        const std::size_t index_count = mesh.indices.size();
        if (!add_chunk(mesh, index)) {
            mesh.positions.resize(vertex_count);
            mesh.normals.resize(vertex_count);
            mesh.materials.resize(vertex_count);
            mesh.indices.resize(index_count);
            break;
        }
    }
    return mesh;
}

/// Appends a vertex, unless the mesh is full.
inline bool add_vertex(TerrainMesh& mesh, math::Vec3 position, math::Vec3 normal, std::uint8_t material) {
    if (mesh.positions.size() == kMaxVertices) return false;
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.materials.push_back(material);
    return true;
}

/// Which of air, water and solid occur among some cells.
struct Contents {
    bool air = false;
    bool water = false;
    bool solid = false;
};

/// Shows one smooth chunk at a time with a border of its neighbours' cells: one cell below, two above.
class Window {
public:
    /// The chunks must outlive the window. Of two at the same coordinates, the later is the neighbour.
    explicit Window(std::span<const Chunk> chunks);

    /// Moves to a chunk, and tells what it and its neighbours hold.
    Contents move_to(std::size_t index);

    /// Samples along each axis.
    std::size_t width() const { return chunk_->side + 3; }

    /// Copies the cells in view, in stored order; sample (1, 1, 1) is the chunk's first cell.
    std::span<const Cell> samples();

private:
    // A chunk of side 1 is the only one whose border reaches past the next chunk.
    static constexpr std::size_t kMaxSpan = 4;

    std::span<const Chunk> chunks_;
    std::vector<Contents> contents_;
    std::unordered_map<grid::Cell, std::size_t, grid::CellHash> by_coords_;
    const Chunk* chunk_ = nullptr;
    // By y, z and x, starting one chunk below; null where there is no chunk.
    const Chunk* around_[kMaxSpan][kMaxSpan][kMaxSpan] = {};
    std::vector<Cell> samples_;
};

}  // namespace world::terrain
