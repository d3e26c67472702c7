#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "render/images/picture.h"

namespace render::images {

/// Decodes a grey or colour JPEG file. One whose picture data is cut short or garbled is refused.
base::Result<Picture> decode_jpeg(base::ByteView file);

}  // namespace render::images
