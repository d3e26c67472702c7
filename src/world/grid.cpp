/*
 * Keeps two records in step: the indices under each cell, and for each index where it is listed,
 * so that it can be found again and taken out. A part goes under its cells, or into the list of
 * big parts when it covers too many cells or the entries have reached their limit.
 */
#include "world/grid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/saturate.h"

namespace world::grid {
namespace {

Cell cell_at(math::Vec3 point) {
    const auto coordinate = [](float studs) {
        // Rounding down keeps the cells around zero equal in size: -1 stud is in cell -1, not 0.
        return base::saturate<std::int32_t>(std::floor(studs / kCellSide));
    };
    return {coordinate(point.x), coordinate(point.y), coordinate(point.z)};
}

// Fills the gap with the last index, so the order is lost but nothing shifts. The index must be in
// the list.
void take_out(std::vector<Index>& indices, Index index) {
    *std::ranges::find(indices, index) = indices.back();
    indices.pop_back();
}

}  // namespace

Range Range::covering(const math::Box& box) {
    return {cell_at(box.min), cell_at(box.max)};
}

std::uint64_t Range::count() const {
    const auto span = [this](std::size_t axis) {
        return static_cast<std::uint64_t>(
            std::max<std::int64_t>(std::int64_t{high[axis]} - low[axis] + 1, 0));
    };
    std::uint64_t cells = 1;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        if (__builtin_mul_overflow(cells, span(axis), &cells)) {
            // Later axes keep the maximum, except that an empty one still makes the count 0.
            cells = std::numeric_limits<std::uint64_t>::max();
        }
    }
    return cells;
}

void Grid::enter(Index index, const Range& range) {
    if (index >= listings_.size()) listings_.resize(std::size_t{index} + 1);
    // Most moves stay within the same cells.
    if (listings_[index].range == range) return;
    leave(index);
    const bool big = range.count() > kMaxCellsPerPart || entry_count_ >= kMaxEntries;
    listings_[index] = {range, big};
    if (big) {
        big_parts_.push_back(index);
        return;
    }
    range.for_each([&](const Cell& cell) {
        cells_[cell].push_back(index);
        ++entry_count_;
    });
}

void Grid::leave(Index index) {
    if (index >= listings_.size()) return;
    // The listing becomes an empty range, so leaving twice does nothing.
    const Listing listing = std::exchange(listings_[index], {});
    if (listing.big) {
        take_out(big_parts_, index);
        return;
    }
    listing.range.for_each([&](const Cell& cell) {
        const auto found = cells_.find(cell);
        take_out(found->second, index);
        --entry_count_;
        if (found->second.empty()) cells_.erase(found);
    });
}

std::span<const Index> Grid::in_cell(const Cell& cell) const {
    const auto found = cells_.find(cell);
    return found == cells_.end() ? std::span<const Index>() : found->second;
}

}  // namespace world::grid
