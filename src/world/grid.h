#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "world/math.h"

namespace world::grid {

/// The side of a cell, in studs.
inline constexpr float kCellSide = 32;
/// A part that would cover more cells than this is listed once, as a big part.
inline constexpr std::uint64_t kMaxCellsPerPart = 4096;
/// Once the cells hold this many entries, further parts are listed as big parts.
inline constexpr std::size_t kMaxEntries = 8'388'608;

/// A part's place in its space's array.
using Index = std::uint32_t;

/// The x, y and z of a cell; coordinate k covers the studs from 32k up to 32k + 32.
using Cell = std::array<std::int32_t, 3>;

/// Hashes three integer coordinates.
struct CellHash {
    std::size_t operator()(const Cell& cell) const noexcept {
        std::uint64_t hash = 0;
        for (const std::int32_t coordinate : cell) {
            hash = (hash ^ static_cast<std::uint32_t>(coordinate)) * 0x9E3779B97F4A7C15;
            hash ^= hash >> 32;
        }
        return static_cast<std::size_t>(hash);
    }
};

/// A block of cells, both corners included. The default one is empty.
struct Range {
    Cell low{0, 0, 0};
    Cell high{-1, -1, -1};

    /// The cells that a box touches. Huge coordinates saturate and NaN counts as 0.
    static Range covering(const math::Box& box);

    /// How many cells it holds, saturating.
    std::uint64_t count() const;

    /// Whether the cell is one of them.
    bool contains(const Cell& cell) const {
        return low[0] <= cell[0] && cell[0] <= high[0] && low[1] <= cell[1] && cell[1] <= high[1] &&
               low[2] <= cell[2] && cell[2] <= high[2];
    }

    /// Calls `visit` with each cell.
    template <typename Visit>
    void for_each(Visit visit) const {
        // The counters are wide because `high` may be the largest 32-bit number.
        for (std::int64_t x = low[0]; x <= high[0]; ++x) {
            for (std::int64_t y = low[1]; y <= high[1]; ++y) {
                for (std::int64_t z = low[2]; z <= high[2]; ++z) {
                    visit(Cell{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
                               static_cast<std::int32_t>(z)});
                }
            }
        }
    }

    bool operator==(const Range&) const = default;
};

/// Tells which parts may be near a place. It knows parts only by index and by the cells they cover.
class Grid {
public:
    /// Lists the index under these cells, in place of wherever it was listed before.
    void enter(Index index, const Range& range);

    /// Stops listing the index.
    void leave(Index index);

    /// The indices listed under one cell, in no particular order.
    std::span<const Index> in_cell(const Cell& cell) const;

    /// The indices that are candidates everywhere, in no particular order.
    std::span<const Index> big_parts() const { return big_parts_; }

    /// How many cells list anything.
    std::size_t cell_count() const { return cells_.size(); }

    /// Calls `visit` with the big parts and with every index under these cells, some more than once.
    template <typename Visit>
    void for_each_near(const Range& range, Visit visit) const {
        const auto visit_all = [&](std::span<const Index> indices) {
            for (const Index index : indices) {
                visit(index);
            }
        };
        visit_all(big_parts_);
        const std::uint64_t wanted = range.count();
        if (wanted == 0) return;
        if (wanted <= cells_.size()) {
            range.for_each([&](const Cell& cell) { visit_all(in_cell(cell)); });
            return;
        }
        for (const auto& [cell, indices] : cells_) {
            if (range.contains(cell)) visit_all(indices);
        }
    }

private:
    /// Where one index is listed. The range is empty while it is not.
    struct Listing {
        Range range;
        bool big = false;
    };

    std::unordered_map<Cell, std::vector<Index>, CellHash> cells_;
    std::vector<Index> big_parts_;
    std::vector<Listing> listings_;
    std::size_t entry_count_ = 0;
};

}  // namespace world::grid
