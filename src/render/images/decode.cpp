/*
 * Picks a decoder by the file's leading bytes and hands it the whole file; input too short to
 * match, even an empty one, gets the error at the end.
 */
#include "render/images/decode.h"

#include <string_view>

#include "render/images/dds.h"
#include "render/images/jpeg.h"
#include "render/images/png.h"

namespace render::images {

base::Result<Picture> decode_bytes(base::ByteView file) {
    const std::string_view start = base::as_text(file);
    if (start.starts_with("\x89PNG")) return decode_png(file);
    if (start.starts_with("\xFF\xD8\xFF")) return decode_jpeg(file);
    if (start.starts_with("DDS ")) return decode_dds(file);
    return base::fail("not a PNG, JPEG or DDS picture");
}

}  // namespace render::images
