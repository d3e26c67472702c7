#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "base/result.h"
#include "render/images/picture.h"

namespace render {

/// The PNG file of RGBA pixels, top row first. Fails when their number is not that of the size.
base::Result<base::Bytes> encode_png(base::ByteView rgba, std::uint32_t width, std::uint32_t height);

namespace images {

/// Decodes a PNG file of any colour type and depth.
base::Result<Picture> decode_png(base::ByteView file);

}  // namespace images
}  // namespace render
