/*
 * Samples a function over the unit square to make RGBA pictures, and encodes pictures as PNG or
 * JPEG. paint and emboss both write their pixels through fill, which does the clamping and
 * rounding to bytes. emboss samples its whole field first, because a pixel's slope depends on its
 * neighbours.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

#include "render/images/png.h"

namespace content {
namespace {

// Half a pixel in from the corner: with a side of 4, the first centre is at 0.125 and the last at
// 0.875.
Point centre_of(int x, int y, int side) {
    const auto scale = static_cast<float>(side);
    return {(static_cast<float>(x) + 0.5f) / scale, (static_cast<float>(y) + 0.5f) / scale};
}

template <class ColourAt>
Picture fill(int side, ColourAt colour_at) {
    Picture picture{
        .rgba = {}, .width = static_cast<std::uint32_t>(side), .height = static_cast<std::uint32_t>(side)};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Colour colour = colour_at(x, y);
            for (const float channel : {colour.r, colour.g, colour.b, colour.a}) {
                // Clamped first, since a value outside the range of a byte must not reach the
                // cast. Adding 0.5 rounds to the nearest, so 0.5 becomes 128.
                picture.rgba.push_back(
                    static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f));
            }
        }
    }
    return picture;
}

}  // namespace

Colour mix(Colour from, Colour to, float amount) {
    return {std::lerp(from.r, to.r, amount), std::lerp(from.g, to.g, amount), std::lerp(from.b, to.b, amount),
            std::lerp(from.a, to.a, amount)};
}

Picture paint(int side, const std::function<Colour(Point)>& colour_at) {
    return fill(side, [&](int x, int y) { return colour_at(centre_of(x, y, side)); });
}

Picture emboss(int side, float studs, const std::function<Relief(Point)>& relief_at) {
    std::vector<Relief> field;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) field.push_back(relief_at(centre_of(x, y, side)));
    }
    // Wraps around so that the slopes match where tiles meet. The side is added first because %
    // keeps the sign of a negative number: -1 becomes side - 1.
    const auto at = [&](int x, int y) {
        return field[static_cast<std::size_t>((y + side) % side * side + (x + side) % side)];
    };
    // The two neighbours are 2 * studs / side apart, and this is half of the slope's divisor, so
    // slopes from -1 to 1 fill the channel from 0 to 1. With a side of 256 over 4 studs it is 16,
    // and a drop of 1/32 between the neighbours is a slope of 1 and adds 0.5.
    const float per_rise = static_cast<float>(side) / studs / 4;
    return fill(side, [&](int x, int y) {
        return Colour{0.5f + (at(x - 1, y).height - at(x + 1, y).height) * per_rise,
                      0.5f + (at(x, y + 1).height - at(x, y - 1).height) * per_rise, at(x, y).shade / 2,
                      at(x, y).gloss};
    });
}

base::Bytes png_of(const Picture& picture) {
    return render::encode_png(picture.rgba, picture.width, picture.height).value();
}

base::Bytes jpeg_of(const Picture& picture) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct encoder{};
    // The library's standard handler ends the process on a fatal error, so no failure returns to
    // this function.
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* file = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &file, &size);

    encoder.image_width = picture.width;
    encoder.image_height = picture.height;
    encoder.input_components = 4;
    encoder.in_color_space = JCS_EXT_RGBX;
    // The defaults depend on the input colour space, so that must be set before this call, and the
    // quality after it.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 97, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    // A copy, because the library takes its rows through pointers that are not const.
    base::Bytes pixels = picture.rgba;
    while (encoder.next_scanline < picture.height) {
        JSAMPROW row = &pixels[std::size_t{encoder.next_scanline} * picture.width * 4];
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    // `file` and `size` are final only after this call, which writes out what is left in the
    // buffer.
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);

    base::Bytes bytes(file, file + size);
    // The library allocated the buffer, but destroying the encoder leaves it to the caller.
    std::free(file);
    return bytes;
}

}  // namespace content
