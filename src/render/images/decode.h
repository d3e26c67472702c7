#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "render/images/picture.h"

namespace render::images {

/// Decodes a PNG, JPEG or DDS file, told apart by its first bytes. Safe on any input and any thread.
base::Result<Picture> decode_bytes(base::ByteView file);

}  // namespace render::images
