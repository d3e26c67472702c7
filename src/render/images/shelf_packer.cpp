/*
 * Cuts blocks from the left end of shelves, choosing the lowest shelf that fits and opening a new
 * one below the rest when that would waste too much height.
 */
#include "render/images/shelf_packer.h"

namespace render::images {

std::optional<Region> ShelfPacker::reserve(std::uint32_t width, std::uint32_t height) {
    Region* best = nullptr;
    for (Region& shelf : shelves_) {
        const bool fits = width <= shelf.width && height <= shelf.height;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }

    const bool room_for_a_shelf = width <= side_ && height <= side_ - used_height_;
    // A block 10 high leaves a shelf of 30 alone while a new one fits, but takes it otherwise.
    if (room_for_a_shelf && (!best || best->height > 2 * height)) {
        best = &shelves_.emplace_back(0, used_height_, side_, height);
        used_height_ += height;
    }
    if (!best) return std::nullopt;

    const Region taken{best->x, best->y, width, height};
    best->x += width;
    best->width -= width;
    return taken;
}

}  // namespace render::images
