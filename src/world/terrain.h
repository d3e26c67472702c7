#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/byte_reader.h"
#include "base/bytes.h"
#include "base/result.h"
#include "world/math.h"
#include "world/part.h"

namespace world::terrain {

/// The side of a terrain cell, in studs.
inline constexpr float kCellSide = 4;
/// A grid of more cells than this is refused.
inline constexpr std::size_t kMaxCells = 134'217'728;
/// A grid of more chunks than this is refused.
inline constexpr std::size_t kMaxChunks = 65'536;
/// A mesher stops before the chunk that would take it past this many vertices.
inline constexpr std::size_t kMaxVertices = 4'194'304;
/// The most collision parts that one place's terrain is given.
inline constexpr std::size_t kMaxCollisionParts = 1'048'576;

/// The material of an empty cell.
inline constexpr std::uint8_t kAir = 0;
/// The material of water. All higher materials are solid.
inline constexpr std::uint8_t kWater = 1;

/// One cell of the smooth grid.
struct Cell {
    std::uint8_t material = kAir;
    /// How full the cell is, from 0 to 255; always 0 for air.
    std::uint8_t occupancy = 0;

    bool operator==(const Cell&) const = default;
};

/// A cube of cells of the smooth grid. Its first cell is the global cell `coords` times `side`.
struct Chunk {
    /// Cell (x, y, z) is at x + side * (z + side * y).
    std::vector<Cell> cells;
    /// Cells per edge: a power of two up to 256, the same for all chunks of a grid.
    std::size_t side = 0;
    std::array<std::int32_t, 3> coords{};

    /// The cell at these coordinates. Coordinates outside the chunk are fatal.
    Cell cell(std::size_t x, std::size_t y, std::size_t z) const;
};

/// One cell of the cluster grid.
struct LegacyCell {
    /// The block kind, from 0 to 7; 5 is empty.
    std::uint8_t kind = 0;
    /// A second code, from 0 to 3, that is kept but not drawn.
    std::uint8_t code = 0;
    /// 0 is empty.
    std::uint8_t material = 0;

    bool operator==(const LegacyCell&) const = default;
};

/// A block of 32 by 16 by 32 cells of the cluster grid.
struct LegacyChunk {
    /// Cells along x and along z.
    static constexpr std::size_t kWidth = 32;
    /// Cells along y.
    static constexpr std::size_t kHeight = 16;
    /// Cells in all.
    static constexpr std::size_t kCellCount = kWidth * kHeight * kWidth;

    /// Cell (x, y, z) is at x + 32 * z + 1024 * y.
    std::vector<LegacyCell> cells;
    std::array<std::int16_t, 3> coords{};

    /// The cell at these coordinates. Coordinates outside the chunk are fatal.
    LegacyCell cell(std::size_t x, std::size_t y, std::size_t z) const;
};

/// Why a grid did not decode.
struct TerrainError {
    enum class Kind : std::uint8_t { Version, ChunkSize, Ended, RunTooLong, TooLarge };

    Kind kind = Kind::Ended;
    /// The offending byte, for `Version` and `ChunkSize`.
    std::uint8_t byte = 0;

    /// The text to show.
    std::string text() const;

    bool operator==(const TerrainError&) const = default;
};

/// One byte for each cell of a legacy chunk.
using LegacyPlane = std::array<std::uint8_t, LegacyChunk::kCellCount>;

/// The chunks of a "SmoothGrid" property, in stored order.
base::Result<std::vector<Chunk>, TerrainError> decode(base::ByteView bytes);

/// The chunks of a "ClusterGridV3" property, in stored order.
base::Result<std::vector<LegacyChunk>, TerrainError> decode_legacy(base::ByteView bytes);

/// Expands one run-length array of the cluster grid and leaves the reader just after it.
base::Result<LegacyPlane, TerrainError> read_runs(base::ByteReader& reader);

/// Triangles, counter-clockwise seen from outside. The first three arrays have one entry for each vertex.
struct TerrainMesh {
    std::vector<math::Vec3> positions;
    std::vector<math::Vec3> normals;
    std::vector<std::uint8_t> materials;
    std::vector<std::uint32_t> indices;
};

/// The smooth surface of the solid cells or, in water mode, of the water. Materials are those of the cells.
TerrainMesh surface_nets(std::span<const Chunk> chunks, bool water_mode);

/// The smooth surface of the solid cells.
TerrainMesh smooth_surface_of(std::span<const Chunk> chunks);

/// The smooth surface of the water.
TerrainMesh smooth_water_of(std::span<const Chunk> chunks);

/// The exposed cube faces of every cell that is not air, with blocky materials.
TerrainMesh surface_of(std::span<const Chunk> chunks);

/// The exposed cube faces of a cluster grid, with blocky materials.
TerrainMesh legacy_surface_of(std::span<const LegacyChunk> chunks);

/// How many cells are not air; water counts.
std::size_t solid_cells(std::span<const Chunk> chunks);

/// The texture coordinates (u, v) of a vertex, projected along the axis that its normal leans to.
std::array<float, 2> face_uv(math::Vec3 position, math::Vec3 normal, float scale);

/// A pinned block, as tall as the cell is full, for each solid cell that is not buried within its chunk.
/// Stops before the chunk that would take it past `limit` parts.
std::vector<part::Part> collision_parts(std::span<const Chunk> chunks,
                                        std::size_t limit = kMaxCollisionParts);

}  // namespace world::terrain
