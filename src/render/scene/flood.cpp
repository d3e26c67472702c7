#include "render/scene/flood.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <vector>

namespace render::scene {
namespace {

using world::terrain::Cell;
using world::terrain::Chunk;
using world::terrain::kAir;
using world::terrain::kWater;

// Cells by which water reaches into a bank.
constexpr int kReach = 2;
// Marks ground that is to become water. No stored material is this high.
constexpr std::uint8_t kFlooded = 255;
// How far, in the 255 steps of a cell, water keeps below the top of a bank. A bank can stand exactly as high
// as the water, and two surfaces that meet flicker through each other.
constexpr int kUnderBank = 16;

constexpr std::array<std::array<int, 2>, 4> kSideways{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// Finds cells by their coordinates from the first cell of a chunk, within that chunk or beyond.
class Grid {
public:
    explicit Grid(std::span<Chunk> chunks) {
        for (Chunk& chunk : chunks) by_coords_[{chunk.coords[0], chunk.coords[1], chunk.coords[2]}] = &chunk;
    }

    Cell* find(Chunk& from, int x, int y, int z) const {
        const int shift = std::countr_zero(from.side);
        Chunk* chunk = &from;
        if ((x | y | z) >> shift != 0) {
            const auto moved = [&](std::size_t axis, int cells) {
                return std::int64_t{from.coords[axis]} + (cells >> shift);
            };
            const auto other = by_coords_.find({moved(0, x), moved(1, y), moved(2, z)});
            if (other == by_coords_.end()) return nullptr;
            chunk = other->second;
        }
        const int mask = (1 << shift) - 1;
        return &chunk->cells[static_cast<std::size_t>((x & mask) | (z & mask) << shift |
                                                      (y & mask) << 2 * shift)];
    }

    std::uint8_t material(Chunk& from, int x, int y, int z) const {
        const Cell* cell = find(from, x, y, z);
        return cell ? cell->material : kAir;
    }

private:
    std::map<std::array<std::int64_t, 3>, Chunk*> by_coords_;
};

// Water in such a cell would show on the far side of a dam.
bool borders_air(const Grid& grid, Chunk& chunk, int x, int y, int z) {
    return grid.material(chunk, x - 1, y, z) == kAir || grid.material(chunk, x + 1, y, z) == kAir ||
           grid.material(chunk, x, y, z - 1) == kAir || grid.material(chunk, x, y, z + 1) == kAir ||
           grid.material(chunk, x, y - 1, z) == kAir;
}

// Ground that the water would stand over: its surface lies lower than the water's, with nothing on it.
bool is_shallow(const Grid& grid, Chunk& chunk, int x, int y, int z, std::uint8_t level) {
    const Cell* cell = grid.find(chunk, x, y, z);
    return cell && cell->material > kWater && cell->occupancy < level &&
           grid.material(chunk, x, y + 1, z) == kAir && !borders_air(grid, chunk, x, y, z);
}

// However wide the shallows are, the water covers them, so that its rim always lies in a bank. Each cell
// becomes water once, so the work is bounded by the grid.
void spread_over_shallows(const Grid& grid, Chunk& chunk, int x, int y, int z, std::uint8_t level) {
    std::vector<std::array<int, 2>> waiting{{x, z}};
    while (!waiting.empty()) {
        const auto [from_x, from_z] = waiting.back();
        waiting.pop_back();
        for (const auto [step_x, step_z] : kSideways) {
            const int next_x = from_x + step_x, next_z = from_z + step_z;
            if (!is_shallow(grid, chunk, next_x, y, next_z, level)) continue;
            *grid.find(chunk, next_x, y, next_z) = {kWater, level};
            waiting.push_back({next_x, next_z});
        }
    }
}

// The level of water carried into a bank: its own, unless the bank's top comes near it.
std::uint8_t level_under(const Grid& grid, Chunk& chunk, int x, int y, int z, Cell bank, std::uint8_t level) {
    if (grid.material(chunk, x, y + 1, z) > kWater) return level;
    return static_cast<std::uint8_t>(std::clamp(bank.occupancy - kUnderBank, 0, int{level}));
}

void flood_around(const Grid& grid, Chunk& chunk, int x, int y, int z, std::uint8_t level) {
    for (int bank_z = z - kReach; bank_z <= z + kReach; ++bank_z) {
        for (int bank_x = x - kReach; bank_x <= x + kReach; ++bank_x) {
            Cell* bank = grid.find(chunk, bank_x, y, bank_z);
            const bool is_dry_ground = bank && bank->material > kWater && bank->material != kFlooded;
            if (is_dry_ground && !borders_air(grid, chunk, bank_x, y, bank_z))
                *bank = {kFlooded, level_under(grid, chunk, bank_x, y, bank_z, *bank, level)};
        }
    }
}

// Calls `visit(chunk, x, y, z, level)` for each cell of water at the top of its column, while it returns
// true.
template <typename Visit>
void for_each_open_water(const Grid& grid, std::span<Chunk> chunks, Visit visit) {
    for (Chunk& chunk : chunks) {
        const int side = static_cast<int>(chunk.side);
        for (int index = 0; index < std::ssize(chunk.cells); ++index) {
            const Cell cell = chunk.cells[static_cast<std::size_t>(index)];
            if (cell.material != kWater) continue;
            const int x = index % side, y = index / side / side, z = index / side % side;
            if (grid.material(chunk, x, y + 1, z) != kAir) continue;
            if (!visit(chunk, x, y, z, cell.occupancy)) return;
        }
    }
}

}  // namespace

void flood_banks_and_remove_ground(std::span<Chunk> chunks) {
    const Grid grid(chunks);
    for_each_open_water(grid, chunks, [&](Chunk& chunk, int x, int y, int z, std::uint8_t level) {
        spread_over_shallows(grid, chunk, x, y, z, level);
        return true;
    });
    // The mesher gives up at this many vertices, and each cell of the surface makes one.
    std::size_t allowance = world::terrain::kMaxVertices;
    for_each_open_water(grid, chunks, [&](Chunk& chunk, int x, int y, int z, std::uint8_t level) {
        flood_around(grid, chunk, x, y, z, level);
        return --allowance > 0;
    });
    for (Chunk& chunk : chunks) {
        for (Cell& cell : chunk.cells) {
            cell =
                cell.material == kWater || cell.material == kFlooded ? Cell{kWater, cell.occupancy} : Cell{};
        }
    }
}

}  // namespace render::scene
