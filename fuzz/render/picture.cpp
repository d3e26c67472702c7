/*
 * Decodes the input as a picture and checks its pixel buffer against its dimensions.
 */
#include <cstdlib>

#include "render/images/decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto picture = render::images::decode_bytes({data, size});
    // Four bytes a pixel: 3 by 2 needs 24.
    if (picture && picture->rgba.size() != std::size_t{picture->width} * picture->height * 4) std::abort();
    return 0;
}
