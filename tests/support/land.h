#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "world/terrain.h"

namespace support {

/// A "SmoothGrid" of one chunk of 2^`shift` cells each way, at the origin. `cell_at` takes x, y and z.
template <class CellAt>
base::Bytes smooth_grid(std::uint8_t shift, CellAt cell_at) {
    base::Bytes grid(14);
    grid[0] = 1;
    grid[1] = shift;
    const int side = 1 << shift;
    for (int index = 0; index < side * side * side; ++index) {
        const world::terrain::Cell cell = cell_at(index % side, index / side / side, index / side % side);
        grid.push_back(cell.material | 0x40);
        grid.push_back(cell.occupancy);
    }
    return grid;
}

/// A flat lawn 64 studs wide and 12 high, with a pond in its middle.
inline base::Bytes pond() {
    return smooth_grid(4, [](int x, int y, int z) -> world::terrain::Cell {
        if (y > 2 || x == 0 || z == 0) return {};
        if (y > 0 && x >= 6 && x < 11 && z >= 6 && z < 11) return {world::terrain::kWater, 200};
        return {2, 255};
    });
}

}  // namespace support
