/*
 * Converts between RGBA pixels and PNG files through libpng's simplified interface. Either way,
 * the size is checked before a buffer is allocated, and a failed libpng call becomes an error with
 * libpng's own message.
 */
#include "render/images/png.h"

#include <png.h>

namespace render {
namespace {

/// libpng's state for one picture, released on every way out.
struct PngImage : png_image {
    // libpng refuses a structure whose version is not set, and the rest has to start at zero.
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }

    std::unexpected<std::string> failure() const { return base::fail(std::string("png: ") + message); }
};

}  // namespace

base::Result<base::Bytes> encode_png(base::ByteView rgba, std::uint32_t width, std::uint32_t height) {
    TRY(images::check_size(width, height));
    // libpng is given no length for the pixels and reads as many as the size implies.
    if (rgba.size() != std::size_t{width} * height * 4) {
        return base::fail("the pixels do not match the picture's size");
    }

    PngImage image;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    // An upper bound for the file; the write replaces it with the length really used, to which the
    // buffer is then cut.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    base::Bytes file(length);
    if (!png_image_write_to_memory(&image, file.data(), &length, 0, rgba.data(), 0, nullptr)) {
        return image.failure();
    }
    file.resize(length);
    file.shrink_to_fit();
    return file;
}

base::Result<images::Picture> images::decode_png(base::ByteView file) {
    PngImage image;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return image.failure();

    // The size is known only once the header has been read. The row stride of 0 below means rows
    // without padding, as `Picture` has them.
    Picture picture = TRY(blank_picture(image.width, image.height));
    image.format = PNG_FORMAT_RGBA;
    // Otherwise libpng takes 16-bit samples for linear light and brightens them.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) return image.failure();
    return picture;
}

}  // namespace render
