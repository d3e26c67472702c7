// Reads the input as both kinds of terrain grid, and meshes whatever decodes.
#include "world/terrain.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using namespace world::terrain;

// Meshing costs far more than decoding, so only the start of a grid is meshed.
constexpr std::size_t kCellsToMesh = 2 * LegacyChunk::kCellCount;
// Caps the number of chunks as well, since a grid of tiny chunks could stay under the cell limit
// with very many of them.
constexpr std::size_t kChunksToMesh = 32;

// Unlike `assert`, this still stops the fuzzer in a build with NDEBUG.
void require(bool holds) {
    if (!holds) std::abort();
}

void check(const TerrainMesh& mesh) {
    const std::size_t vertices = mesh.positions.size();
    require(mesh.normals.size() == vertices && mesh.materials.size() == vertices);
    require(mesh.indices.size() % 6 == 0);
    for (const std::uint32_t index : mesh.indices) require(index < vertices);
    for (const auto position : mesh.positions) require(position.is_finite());
    // A NaN normal fails this test, as the comparison is then false.
    for (const auto normal : mesh.normals) require(std::fabs(normal.length() - 1) < 1e-3f);
}

template <typename AnyChunk>
std::span<const AnyChunk> start_of(const std::vector<AnyChunk>& chunks) {
    // Must come before the division below, which reads the first chunk.
    if (chunks.empty()) return {};
    return std::span(chunks).first(
        std::min({chunks.size(), kChunksToMesh, kCellsToMesh / chunks[0].cells.size()}));
}

// Cell counts are checked over the whole grid before anything is meshed, because `start_of` takes
// its limit from the first chunk's count. If that chunk has `kCellCount` cells, the limit is two
// chunks.
void check_smooth(const std::vector<Chunk>& chunks) {
    for (const Chunk& chunk : chunks) require(chunk.cells.size() == chunk.side * chunk.side * chunk.side);
    const std::span<const Chunk> start = start_of(chunks);
    check(smooth_surface_of(start));
    check(smooth_water_of(start));
    check(surface_of(start));
    require(collision_parts(start).size() <= solid_cells(start));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto chunks = decode({data, size})) check_smooth(*chunks);
    // Both decoders see the same bytes, whether or not the first accepted them.
    if (const auto chunks = decode_legacy({data, size})) check(legacy_surface_of(start_of(*chunks)));
    return 0;
}
