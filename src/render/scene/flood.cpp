#include "render/scene/flood.h"

#include <array>
#include <bit>
#include <cstdint>
#include <map>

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

void flood_around(const Grid& grid, Chunk& chunk, int x, int y, int z, std::uint8_t level) {
    for (int bank_z = z - kReach; bank_z <= z + kReach; ++bank_z) {
        for (int bank_x = x - kReach; bank_x <= x + kReach; ++bank_x) {
            Cell* bank = grid.find(chunk, bank_x, y, bank_z);
            const bool is_dry_ground = bank && bank->material > kWater && bank->material != kFlooded;
            if (is_dry_ground && !borders_air(grid, chunk, bank_x, y, bank_z)) *bank = {kFlooded, level};
        }
    }
}

}  // namespace

void flood_banks_and_remove_ground(std::span<Chunk> chunks) {
    const Grid grid(chunks);
    // The mesher gives up at this many vertices, and each cell of the surface makes one.
    std::size_t allowance = world::terrain::kMaxVertices;
    for (Chunk& chunk : chunks) {
        const int side = static_cast<int>(chunk.side);
        for (int index = 0; index < std::ssize(chunk.cells) && allowance > 0; ++index) {
            const Cell cell = chunk.cells[static_cast<std::size_t>(index)];
            if (cell.material != kWater) continue;
            const int x = index % side, y = index / side / side, z = index / side % side;
            if (grid.material(chunk, x, y + 1, z) != kAir) continue;
            flood_around(grid, chunk, x, y, z, cell.occupancy);
            --allowance;
        }
    }
    for (Chunk& chunk : chunks) {
        for (Cell& cell : chunk.cells) {
            cell =
                cell.material == kWater || cell.material == kFlooded ? Cell{kWater, cell.occupancy} : Cell{};
        }
    }
}

}  // namespace render::scene
