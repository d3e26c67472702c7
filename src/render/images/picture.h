#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "base/result.h"

namespace render::images {

/// The longest side of a picture that is decoded or encoded.
inline constexpr std::uint32_t kMaxSide = 16384;

/// The most pixels of a picture that is decoded or encoded.
inline constexpr std::uint64_t kMaxPixels = 4096 * 4096;

/// Pixels of four bytes (red, green, blue, straight alpha), row after row from the top.
struct Picture {
    base::Bytes rgba;
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    bool operator==(const Picture&) const = default;
};

/// Refuses a size that is empty or beyond the limits above.
base::Result<void> check_size(std::uint32_t width, std::uint32_t height);

/// A transparent picture, once `check_size` has passed its size.
base::Result<Picture> blank_picture(std::uint32_t width, std::uint32_t height);

}  // namespace render::images
