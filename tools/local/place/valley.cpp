/*
 * Shapes the land from one height formula and turns it into two forms: a packed grid of cells for
 * the client to draw, and tilted unseen slabs inside a ring fence for players to walk on. Both
 * sample the ground through column_at, so a change to height_at moves the drawn and the solid
 * surface together. The grid grows chunk by chunk, each one shortened to runs of equal cells.
 */
#include "local/place/valley.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/saturate.h"
#include "render/scene/geometry.h"
#include "world/terrain.h"

namespace local::valley {
namespace {

using render::ramp;
using world::terrain::Cell;
using world::terrain::kCellSide;

using ChunkCoords = std::array<int, 3>;

constexpr std::uint8_t kGridVersion = 1;
constexpr std::uint8_t kChunkShift = 5;
constexpr int kChunkSide = 1 << kChunkShift;
// How many chunks lie on each side of the origin.
constexpr int kChunksOut = 2;

// Each has to stay below 64, since append_run keeps flags in the two high bits of the same byte.
constexpr std::uint8_t kGrass = 2, kSand = 6, kRock = 8, kSnow = 10, kLeafyGrass = 19;

// From about -1 to 1, with swells that are `size` studs wide.
float swell(float x, float z, float size) {
    const float u = 3 * x / size, v = 3 * z / size;
    return (std::sin(u + 1.3f * std::sin(0.7f * v)) + std::sin(1.1f * v + 2 + 1.5f * std::sin(0.6f * u))) / 2;
}

float height_at(float x, float z) {
    const float from_lake = std::hypot(x / 66, (z + 88) / 50) + 0.07f * swell(x, z, 30);
    const float lake = ramp(1.1f, 0.62f, from_lake);
    const float knolls =
        ramp(62, 110, std::hypot(x, z + 5)) * ramp(1, 1.5f, from_lake) * (4 + 3 * swell(x, z, 36));
    // One minus the absolute swell peaks where the swell crosses zero, which gives sharp crests
    // instead of round hills.
    const float ridges =
        1 - std::abs(swell(x + 40, z, 85)) + 0.22f * swell(z, x, 26) + 0.07f * swell(x, z, 11);
    const float from_middle = std::hypot(x - kMiddle.x, z - kMiddle.z);
    const float mountains = ramp(kRadius - 8, 215, from_middle) * (24 + 50 * ridges);
    return -5.8f * lake + knolls + mountains;
}

// The ground over one column of cells.
struct Column {
    Vec3 top;
    Vec3 normal;
    // Lifts or lowers the snow line and the tree line here.
    float climate;
};

std::uint8_t material_at(const Column& column, float y) {
    // The order of the tests matters: snow is asked for first, so a high peak is snow right
    // through, and sand comes before the slope test, so a steep lake bed stays sand.
    if (y > 56 + 6 * column.climate) return kSnow;
    // What lies deep is all alike, which keeps the grid's runs long.
    if (y < column.top.y - 2 * kCellSide) return kRock;
    if (column.top.y < kWaterLevel + 1.6f) return kSand;
    if (y > 34 + 9 * column.climate || column.normal.y < 0.68f) return kRock;
    return y > 7 + 5 * column.climate ? kLeafyGrass : kGrass;
}

Column column_at(int cell_x, int cell_z) {
    const float x = cell_x * kCellSide, z = cell_z * kCellSide;
    // Central differences over 4 studs. Crossing along with across, in that order, gives a normal
    // that points up; the other order would turn it down.
    const Vec3 across = ground_at(x + 2, z) - ground_at(x - 2, z);
    const Vec3 along = ground_at(x, z + 2) - ground_at(x, z - 2);
    return {ground_at(x, z), along.cross(across).direction_or_zero(), swell(z, x, 22)};
}

// The drawn surface lies as far beyond a cell's corner as the cell is full.
Cell cell_of(const Column& column, int cell_y) {
    const auto filled = [](float depth) { return base::saturate<std::uint8_t>(depth / kCellSide * 255); };
    const float y = cell_y * kCellSide;
    // Multiplying the depth by normal.y turns the vertical distance into the distance square to
    // the slope. More than one cell side of it saturates at 255.
    if (y < column.top.y) return {material_at(column, y), filled((column.top.y - y) * column.normal.y)};
    if (y < kWaterLevel) return {world::terrain::kWater, filled(kWaterLevel - y)};
    return {};
}

std::vector<Cell> cells_of(ChunkCoords chunk) {
    constexpr int kLayer = kChunkSide * kChunkSide;
    std::vector<Cell> cells(kLayer * kChunkSide);
    // Cells run along x, then z, then y. A column is worked out once for its 32 cells, because it
    // samples the ground five times.
    for (int at = 0; at < kLayer; ++at) {
        const Column column =
            column_at(chunk[0] * kChunkSide + at % kChunkSide, chunk[2] * kChunkSide + at / kChunkSide);
        for (int y = 0; y < kChunkSide; ++y)
            cells[at + y * kLayer] = cell_of(column, chunk[1] * kChunkSide + y);
    }
    return cells;
}

void append_run(base::Bytes& grid, Cell cell, std::ptrdiff_t count) {
    constexpr std::uint8_t kOccupancyFollows = 0x40, kCountFollows = 0x80;
    const bool is_partly_full = cell.material != world::terrain::kAir && cell.occupancy != 255;
    // The count is stored less one, so 256 fits in a byte. Five full grass cells become 0x82,
    // 0x04.
    grid.push_back(cell.material | (is_partly_full ? kOccupancyFollows : 0) |
                   (count > 1 ? kCountFollows : 0));
    if (is_partly_full) grid.push_back(cell.occupancy);
    if (count > 1) grid.push_back(static_cast<std::uint8_t>(count - 1));
}

void append_runs(base::Bytes& grid, const std::vector<Cell>& cells) {
    constexpr std::ptrdiff_t kLongestRun = 256;
    for (auto first = cells.begin(); first != cells.end();) {
        const auto limit = first + std::min(kLongestRun, cells.end() - first);
        const auto end = std::find_if(first, limit, [&](Cell cell) { return cell != *first; });
        append_run(grid, *first, end - first);
        first = end;
    }
}

void append_step(base::Bytes& grid, ChunkCoords from, ChunkCoords to) {
    // The high bytes of all three axes come first, then the next ones down. A step of (-2, -1, -2)
    // gives nine bytes of 0xFF, then 0xFE 0xFF 0xFE.
    for (const int shift : {24, 16, 8, 0}) {
        for (const int axis : {0, 1, 2})
            grid.push_back(static_cast<std::uint8_t>((to[axis] - from[axis]) >> shift));
    }
}

base::Bytes smooth_grid() {
    base::Bytes grid{kGridVersion, kChunkShift};
    ChunkCoords previous{};
    for (int x = -kChunksOut; x < kChunksOut; ++x) {
        for (int z = -kChunksOut; z < kChunksOut; ++z) {
            for (const ChunkCoords chunk : {ChunkCoords{x, -1, z}, ChunkCoords{x, 0, z}}) {
                append_step(grid, std::exchange(previous, chunk), chunk);
                append_runs(grid, cells_of(chunk));
            }
        }
    }
    return grid;
}

// Tilted to the slope, so that walking is as smooth as the ground looks.
void add_slab(const Builder& build, const Column& column) {
    const Vec3 up = column.normal;
    // The quaternion takes +Y to `up` by the shortest turn. It isn't of unit length, so it relies
    // on from_quaternion to scale it.
    const Basis tilt = Basis::from_quaternion({up.z, 0, -up.x, 1 + up.y});
    build.box(column.top - up, {kCellSide + 0.4f, 2, kCellSide + 0.4f}, kUnseen, tilt);
}

}  // namespace

Vec3 ground_at(float x, float z) {
    return {x, height_at(x, z), z};
}

net::packet::to_client::Terrain terrain() {
    return {.smooth_grid = smooth_grid(),
            .water_color = {30, 122, 150},
            .water_transparency = 0.25f,
            .water_reflectance = 0.8f,
            .water_wave_size = 0.12f,
            .water_wave_speed = 8};
}

void add_floor(const Builder& build) {
    constexpr int kCellsOut = kChunksOut * kChunkSide;
    for (int x = -kCellsOut; x < kCellsOut; ++x) {
        for (int z = -kCellsOut; z < kCellsOut; ++z) {
            const Vec3 corner = Vec3{1.0f * x, 0, 1.0f * z} * kCellSide;
            if ((corner - kMiddle).length() < kRadius + kCellSide) add_slab(build, column_at(x, z));
        }
    }
    // Panels 22 wide stand every 10 degrees at 114 studs, where the arc between them is about 20,
    // so they overlap and leave no gap.
    for (int degrees = 0; degrees < 360; degrees += 10) {
        build.at(kMiddle, degrees).box({0, 20, kRadius + 2}, {22, 80, 4}, kUnseen);
    }
}

}  // namespace local::valley
