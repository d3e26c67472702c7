#pragma once

#include <cstdint>

#include "render/images/picture.h"

namespace render::images {

/// The picture with its colours multiplied by its alpha, and each `factor` by `factor` block averaged into
/// one pixel. The sides round up. Averaging straight alpha would let the colour of clear pixels seep in.
Picture premultiplied_and_shrunk(const Picture& picture, std::uint32_t factor);

}  // namespace render::images
