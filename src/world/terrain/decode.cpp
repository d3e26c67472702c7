/*
 * Decodes smooth and legacy terrain grids from bytes into chunks of cells. In both, a chunk is a
 * header followed by run-length encoded cells, and chunks follow one another until the bytes end.
 * The run walkers take a callback, so the same parsing code serves the counting pass and the
 * filling pass. Counting works on a copy of the reader, which leaves the original at the first
 * chunk for the second pass. An error in either pass ends the decoding without a partial result.
 */
#include <algorithm>
#include <bit>
#include <utility>

#include <fmt/format.h>

#include "world/bounds_check.h"
#include "world/terrain.h"

// A few bytes of runs stand for a great many cells, so each grid is read twice: once only to check it and
// count, and again, if it is sound and small enough, to fill its chunks.
namespace world::terrain {
namespace {

using base::ByteReader;
using Kind = TerrainError::Kind;

template <class T>
using Result = base::Result<T, TerrainError>;

constexpr auto kEnded = base::fail(TerrainError{Kind::Ended});
constexpr auto kRunTooLong = base::fail(TerrainError{Kind::RunTooLong});

constexpr std::uint8_t kSmoothVersion = 1;
// The largest side is thus 1 << 8 = 256, or 16777216 cells in a chunk.
constexpr std::uint8_t kMaxShift = 8;
constexpr std::size_t kSmoothHeaderSize = 12;
// A run's first byte holds the material in its low six bits and two flags above. The bytes C5 80
// 09 mean material 5, occupancy 128 and 9 + 1 = 10 cells.
constexpr std::uint8_t kMaterialBits = 0x3F;
constexpr std::uint8_t kHasOccupancy = 0x40;
constexpr std::uint8_t kHasCount = 0x80;

constexpr std::size_t kLegacyHeaderSize = 6;
// As a count byte, this says that the real count follows in 16 bits: FF 01 2C stands for 300
// cells.
constexpr std::uint8_t kLongCount = 255;

// The last parameter is generic because smooth runs pass a Cell and legacy runs a byte.
constexpr auto kSkipRun = [](std::size_t, std::size_t, auto) {};

/// Reads the runs of one smooth chunk and calls `fill(first, count, cell)` for each.
template <typename Fill>
Result<void> walk_smooth_runs(ByteReader& reader, std::size_t cell_count, Fill fill) {
    for (std::size_t filled = 0; filled < cell_count;) {
        const std::uint8_t head = TRY_OR(kEnded, reader.read<std::uint8_t>());
        Cell cell{static_cast<std::uint8_t>(head & kMaterialBits), 255};
        if (head & kHasOccupancy) cell.occupancy = TRY_OR(kEnded, reader.read<std::uint8_t>());
        // Comes after the read, so that an occupancy byte stored with air is still consumed and
        // the next run starts at the right place.
        if (cell.material == kAir) cell.occupancy = 0;
        // The stored byte counts the cells after the first, so a run covers 1 to 256 cells and the
        // loop always advances.
        std::size_t count = 1;
        if (head & kHasCount) count += TRY_OR(kEnded, reader.read<std::uint8_t>());
        // `filled` is below `cell_count` here, so the subtraction cannot wrap. The check has to
        // precede `fill`, which writes without one of its own.
        if (count > cell_count - filled) return kRunTooLong;
        fill(filled, count, cell);
        filled += count;
    }
    return {};
}

/// Reads one array of a legacy chunk and calls `fill(first, count, value)` for each run.
template <typename Fill>
Result<void> walk_legacy_runs(ByteReader& reader, Fill fill) {
    for (std::size_t filled = 0; filled < LegacyChunk::kCellCount;) {
        const std::uint8_t value = TRY_OR(kEnded, reader.read<std::uint8_t>());
        std::size_t count = TRY_OR(kEnded, reader.read<std::uint8_t>());
        if (count == kLongCount) count = TRY_OR(kEnded, reader.read<std::uint16_t, std::endian::big>());
        // A run of zero cells would make no progress. It can come from the short count or the long
        // one, so the test follows both.
        if (count == 0) return kRunTooLong;
        // Unlike in a smooth chunk, a last run that is too long is cut to fit, not refused.
        count = std::min(count, LegacyChunk::kCellCount - filled);
        fill(filled, count, value);
        filled += count;
    }
    return {};
}

/// How many chunks the bytes hold, each a header followed by what `skip_runs` passes over.
template <typename SkipRuns>
Result<std::size_t> count_chunks(ByteReader reader, std::size_t header_size, std::size_t cell_count,
                                 SkipRuns skip_runs) {
    // The tighter of two caps, on chunks and on total cells. Dividing avoids a product that might
    // overflow.
    const std::size_t limit = std::min(kMaxChunks, kMaxCells / cell_count);
    std::size_t count = 0;
    while (!reader.empty()) {
        // Bytes left over after the last chunk are taken for another header, so a short tail is an
        // error.
        if (!reader.take(header_size)) return kEnded;
        TRY(skip_runs(reader));
        if (++count > limit) return base::fail(TerrainError{Kind::TooLarge});
    }
    return count;
}

/// The header holds three 32-bit deltas, interleaved byte by byte from the highest. They wrap round.
std::array<std::int32_t, 3> moved_by(std::array<std::int32_t, 3> coords, base::ByteView header) {
    for (std::size_t axis = 0; axis < 3; ++axis) {
        std::uint32_t delta = 0;
        // For the first axis this joins bytes 0, 3, 6 and 9. If they are 00 00 01 02, the delta is
        // 258.
        for (std::size_t at = axis; at < kSmoothHeaderSize; at += 3) delta = delta << 8 | header[at];
        // Added as unsigned, where overflow is well defined: a delta of FFFFFFFF moves the
        // coordinate by -1.
        coords[axis] = static_cast<std::int32_t>(static_cast<std::uint32_t>(coords[axis]) + delta);
    }
    return coords;
}

Result<std::size_t> read_side(ByteReader& reader) {
    const std::uint8_t version = TRY_OR(kEnded, reader.read<std::uint8_t>());
    if (version != kSmoothVersion) return base::fail(TerrainError{Kind::Version, version});
    const std::uint8_t shift = TRY_OR(kEnded, reader.read<std::uint8_t>());
    // Checked before the shift below. The side is then a power of two, which `Window::samples`
    // depends on.
    if (shift > kMaxShift) return base::fail(TerrainError{Kind::ChunkSize, shift});
    return std::size_t{1} << shift;
}

Result<LegacyChunk> read_legacy_chunk(ByteReader& reader) {
    LegacyChunk chunk;
    for (std::int16_t& coordinate : chunk.coords) coordinate = TRY_OR(kEnded, reader.read<std::int16_t>());
    // All the codes come before all the materials, so the two reads must stay in this order.
    const LegacyPlane codes = TRY(read_runs(reader));
    const LegacyPlane materials = TRY(read_runs(reader));
    chunk.cells.resize(LegacyChunk::kCellCount);
    std::ranges::transform(codes, materials, chunk.cells.begin(),
                           [](std::uint8_t code, std::uint8_t material) {
                               // The low three bits of a code are dropped. A code of A8 gives 5
                               // from the middle three bits and 2 from the top two.
                               return LegacyCell{static_cast<std::uint8_t>(code >> 3 & 7),
                                                 static_cast<std::uint8_t>(code >> 6), material};
                           });
    return chunk;
}

}  // namespace

Cell Chunk::cell(std::size_t x, std::size_t y, std::size_t z) const {
    // Each coordinate is checked, not the final index, which can be in range for a wrong cell:
    // with side 4, (5, 0, 0) would give index 5, the cell (1, 0, 1).
    check_index(std::max({x, y, z}), side);
    return cells[x + side * (z + side * y)];
}

LegacyCell LegacyChunk::cell(std::size_t x, std::size_t y, std::size_t z) const {
    check_index(std::max(x, z), kWidth);
    check_index(y, kHeight);
    return cells[x + kWidth * (z + kWidth * y)];
}

std::string TerrainError::text() const {
    switch (kind) {
        case Kind::Version: return fmt::format("smooth grid version {} is not supported", byte);
        case Kind::ChunkSize: return fmt::format("chunk size {} is malformed", byte);
        case Kind::Ended: return "the grid ended part way through a chunk";
        case Kind::RunTooLong: return "a run of cells ran past the end of its chunk";
        case Kind::TooLarge: return "the grid is too large";
    }
    // Reaching this is undefined behaviour, so a new kind needs a case above.
    std::unreachable();
}

Result<std::vector<Chunk>> decode(base::ByteView bytes) {
    // No bytes at all mean a grid without chunks; otherwise the version and size bytes are
    // required.
    if (bytes.empty()) return {};
    ByteReader reader(bytes);
    const std::size_t side = TRY(read_side(reader));
    const std::size_t cell_count = side * side * side;
    const auto skip_runs = [&](ByteReader& rest) { return walk_smooth_runs(rest, cell_count, kSkipRun); };
    // Sized only after the whole grid has been checked, and the cells themselves are allocated one
    // chunk at a time below.
    std::vector<Chunk> chunks(TRY(count_chunks(reader, kSmoothHeaderSize, cell_count, skip_runs)));

    // Each header is relative to the chunk before it, so the first is relative to the origin and
    // chunks must be decoded in order.
    std::array<std::int32_t, 3> coords{};
    for (Chunk& chunk : chunks) {
        coords = moved_by(coords, TRY_OR(kEnded, reader.take(kSmoothHeaderSize)));
        chunk = {std::vector<Cell>(cell_count), side, coords};
        TRY(walk_smooth_runs(reader, cell_count, [&](std::size_t first, std::size_t count, Cell cell) {
            std::fill_n(&chunk.cells[first], count, cell);
        }));
    }
    return chunks;
}

Result<LegacyPlane> read_runs(ByteReader& reader) {
    LegacyPlane plane;
    // Success means that the runs covered the whole array, so no element is left unset. The reader
    // then stands just past it, ready for the next array.
    TRY(walk_legacy_runs(reader, [&](std::size_t first, std::size_t count, std::uint8_t value) {
        std::fill_n(&plane[first], count, value);
    }));
    return plane;
}

Result<std::vector<LegacyChunk>> decode_legacy(base::ByteView bytes) {
    ByteReader reader(bytes);
    // Walks two arrays, to match the codes and materials that `read_legacy_chunk` reads after the
    // 6-byte header of three 16-bit coordinates.
    const auto skip_runs = [](ByteReader& rest) -> Result<void> {
        TRY(walk_legacy_runs(rest, kSkipRun));
        return walk_legacy_runs(rest, kSkipRun);
    };
    std::vector<LegacyChunk> chunks(
        TRY(count_chunks(reader, kLegacyHeaderSize, LegacyChunk::kCellCount, skip_runs)));
    for (LegacyChunk& chunk : chunks) chunk = TRY(read_legacy_chunk(reader));
    return chunks;
}

}  // namespace world::terrain
