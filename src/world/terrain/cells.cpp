/*
 * Gathers the cells of one chunk and a thin border of its neighbours into a single array, so that
 * meshers need not care where chunks meet. The constructor scans each chunk once; `move_to` then
 * looks up the neighbours, and `samples` copies from them. `move_to` must come first, as the
 * current chunk is null until then. The samples live in one reused buffer, so the next call
 * overwrites them.
 */
#include "world/terrain/cells.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

namespace world::terrain {
namespace {

Contents contents_of(const Chunk& chunk) {
    Contents contents;
    for (const Cell cell : chunk.cells) {
        contents.air |= cell.material == kAir;
        contents.water |= cell.material == kWater;
        contents.solid |= cell.material > kWater;
    }
    return contents;
}

/// The coordinates of the chunk in a slot of the window, where slot (1, 1, 1) is the chunk at `coords`.
/// None past the end of the grid.
std::optional<grid::Cell> coords_of_slot(grid::Cell coords, const std::array<std::size_t, 3>& slot) {
    for (std::size_t axis = 0; axis < 3; ++axis) {
        // Widened so that the sum cannot overflow: slot 2 from 2147483647 gives 2147483648, which
        // is refused.
        const std::int64_t moved = std::int64_t{coords[axis]} + static_cast<std::int64_t>(slot[axis]) - 1;
        if (!std::in_range<std::int32_t>(moved)) return std::nullopt;
        coords[axis] = static_cast<std::int32_t>(moved);
    }
    return coords;
}

}  // namespace

Window::Window(std::span<const Chunk> chunks) : chunks_(chunks) {
    for (std::size_t index = 0; index < chunks.size(); ++index) {
        contents_.push_back(contents_of(chunks[index]));
        by_coords_[chunks[index].coords] = index;
    }
}

Contents Window::move_to(std::size_t index) {
    chunk_ = &chunks_[index];
    const auto find = [&](std::size_t x, std::size_t y, std::size_t z) -> std::optional<std::size_t> {
        // Answered without the map, which may hold another chunk with the same coordinates.
        if (x == 1 && y == 1 && z == 1) return index;
        const auto coords = coords_of_slot(chunk_->coords, {x, y, z});
        const auto found = coords ? by_coords_.find(*coords) : by_coords_.end();
        // A neighbour of another size counts as missing, since the row arithmetic in `samples`
        // assumes one side for all.
        if (found == by_coords_.end() || chunks_[found->second].side != chunk_->side) return std::nullopt;
        return found->second;
    };
    Contents all;
    const std::size_t span = chunk_->side == 1 ? kMaxSpan : 3;
    for_each_cell(span, span, [&](std::size_t x, std::size_t y, std::size_t z) {
        const auto found = find(x, y, z);
        around_[y][z][x] = found ? &chunks_[*found] : nullptr;
        const Contents contents = found ? contents_[*found] : Contents{.air = true};
        all = {all.air || contents.air, all.water || contents.water, all.solid || contents.solid};
        return true;
    });
    return all;
}

std::span<const Cell> Window::samples() {
    const std::size_t side = chunk_->side;
    // The shift and the masks below need a side that is a power of two. With side 4 the view runs
    // from 3 to 9: 3 lies in slot 0, 4 to 7 in slot 1, and 8 and 9 in slot 2.
    const int shift = std::countr_zero(side);
    samples_.assign(width() * width() * width(), Cell{});
    Cell* out = samples_.data();
    // Counted from the first cell of the chunk below, so that no coordinate is negative.
    const std::size_t begin = side - 1;
    const std::size_t end = begin + width();
    for (std::size_t y = begin; y < end; ++y) {
        for (std::size_t z = begin; z < end; ++z) {
            const std::size_t row = side * ((z & (side - 1)) + side * (y & (side - 1)));
            for (std::size_t x = begin; x < end;) {
                const std::size_t within = x & (side - 1);
                // Stops at a chunk's border or the end of the view; with side 4 the copies are 1,
                // 4 and 2 cells long.
                const std::size_t count = std::min(side - within, end - x);
                if (const Chunk* source = around_[y >> shift][z >> shift][x >> shift]) {
                    std::copy_n(&source->cells[row + within], count, out);
                }
                // Moves on even when there was no source, which leaves that stretch as the default
                // cells assigned above.
                out += count;
                x += count;
            }
        }
    }
    return samples_;
}

}  // namespace world::terrain
