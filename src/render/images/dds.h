#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "render/images/picture.h"

namespace render::images {

/// Decodes the largest level of a DDS file of BC1 or BC3 blocks.
base::Result<Picture> decode_dds(base::ByteView file);

}  // namespace render::images
