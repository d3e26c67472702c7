/*
 * Holds the one size test that decoders and the encoder share, so that no pixels are allocated
 * before it passes.
 */
#include "render/images/picture.h"

#include <fmt/format.h>

namespace render::images {

base::Result<void> check_size(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0) return base::fail("the picture is empty");
    // Both limits count: 16384 by 1024 just passes, 16384 by 1025 has too many pixels.
    if (width > kMaxSide || height > kMaxSide || std::uint64_t{width} * height > kMaxPixels) {
        return base::fail(fmt::format("the picture is too large: {}x{}", width, height));
    }
    return {};
}

base::Result<Picture> blank_picture(std::uint32_t width, std::uint32_t height) {
    TRY(check_size(width, height));
    return Picture{base::Bytes(std::size_t{width} * height * 4), width, height};
}

}  // namespace render::images
