#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace render::images {

/// A block of an atlas, in texels from its top-left corner.
struct Region {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    bool operator==(const Region&) const = default;
};

/// Hands out blocks of a square, row by row. It wastes least when the tallest blocks are asked for first.
class ShelfPacker {
public:
    explicit ShelfPacker(std::uint32_t side) : side_(side) {}

    /// A block that overlaps no earlier one; none when there is no room.
    std::optional<Region> reserve(std::uint32_t width, std::uint32_t height);

private:
    std::uint32_t side_;
    std::uint32_t used_height_ = 0;
    /// What is still free of each row.
    std::vector<Region> shelves_;
};

}  // namespace render::images
