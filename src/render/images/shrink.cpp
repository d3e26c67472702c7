/*
 * Walks the picture in squares of `factor` pixels and appends one averaged, premultiplied pixel
 * for each, row by row. `factor` must be at least 1.
 */
#include "render/images/shrink.h"

#include <algorithm>
#include <array>

namespace render::images {
namespace {

void append_average(const Picture& picture, std::uint32_t left, std::uint32_t top, std::uint32_t side,
                    base::Bytes& out) {
    // Squares at the right and bottom edges are cut off, and `whole` counts just the pixels
    // inside.
    const std::size_t right = std::min(left + side, picture.width),
                      bottom = std::min(top + side, picture.height);
    std::array<std::uint64_t, 4> sums{};
    for (std::size_t y = top; y < bottom; ++y) {
        for (std::size_t x = left; x < right; ++x) {
            const std::uint8_t* pixel = &picture.rgba[(y * picture.width + x) * 4];
            for (const std::size_t channel : {0, 1, 2}) sums[channel] += pixel[channel] * pixel[3];
            // Alpha is scaled by 255 so that it shares the colours' divisor.
            sums[3] += 255 * pixel[3];
        }
    }
    // An opaque red pixel beside a clear one sums to 65025 in red and in alpha; with `whole` at
    // 510, both round to 128.
    const std::uint64_t whole = 255 * (right - left) * (bottom - top);
    for (const std::uint64_t sum : sums) out.push_back(static_cast<std::uint8_t>((sum + whole / 2) / whole));
}

}  // namespace

Picture premultiplied_and_shrunk(const Picture& picture, std::uint32_t factor) {
    Picture small{{}, (picture.width + factor - 1) / factor, (picture.height + factor - 1) / factor};
    small.rgba.reserve(std::size_t{small.width} * small.height * 4);
    for (std::uint32_t top = 0; top < picture.height; top += factor) {
        for (std::uint32_t left = 0; left < picture.width; left += factor) {
            append_average(picture, left, top, factor, small.rgba);
        }
    }
    return small;
}

}  // namespace render::images
