/*
 * Turns a DDS file into a picture by way of 4 by 4 blocks. The header gives the format's code and
 * the size, and the code picks a row of the format table, which holds the block's length in bytes
 * and the function that unpacks it. Size and file length are checked before the picture is
 * allocated. Blocks are then taken in file order, left to right and top to bottom, each decoded to
 * sixteen texels and pasted, and whatever follows them is ignored.
 */
#include "render/images/dds.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/byte_reader.h"

namespace render::images {
namespace {

// Counts the four bytes of the file's mark too, so the offsets below run from the start of the
// file.
constexpr std::size_t kHeaderSize = 128;
constexpr std::size_t kHeightAt = 12;
constexpr std::size_t kWidthAt = 16;
constexpr std::size_t kFormatAt = 84;

using Texel = std::array<std::uint8_t, 4>;

/// Four rows of four texels.
using Block = std::array<Texel, 16>;

// Repeats each channel's top bits in its low ones, so that the full range is reached: 31 becomes
// 248 | 7 = 255, and 0 stays 0.
Texel widen_565(unsigned packed) {
    const unsigned red = packed >> 11, green = packed >> 5 & 63, blue = packed & 31;
    return {static_cast<std::uint8_t>(red << 3 | red >> 2),
            static_cast<std::uint8_t>(green << 2 | green >> 4),
            static_cast<std::uint8_t>(blue << 3 | blue >> 2), 255};
}

/// The value `step` of `steps` along the way from one end to the other, rounded.
std::uint8_t between(unsigned from, unsigned to, unsigned step, unsigned steps) {
    // Adding half of `steps` rounds to nearest: one step of three from 0 to 255 gives (255 + 1) /
    // 3 = 85.
    return static_cast<std::uint8_t>((from * (steps - step) + to * step + steps / 2) / steps);
}

Texel between(Texel from, Texel to, unsigned step, unsigned steps) {
    for (std::size_t i = 0; i < from.size(); ++i) from[i] = between(from[i], to[i], step, steps);
    return from;
}

/// In BC1 alone, ends in rising order trade the fourth colour for transparency.
Block decode_colours(const std::uint8_t* bytes, bool may_be_clear) {
    const auto first = base::load<std::uint16_t>(bytes), second = base::load<std::uint16_t>(bytes + 2);
    const Texel from = widen_565(first), to = widen_565(second);
    // Equal ends count as rising, so the fourth entry is then clear black. BC3 passes false, as
    // its alpha comes from elsewhere.
    const std::array palette = may_be_clear && first <= second
                                   ? std::array{from, to, between(from, to, 1, 2), Texel{}}
                                   : std::array{from, to, between(from, to, 1, 3), between(from, to, 2, 3)};
    auto choices = base::load<std::uint32_t>(bytes + 4);
    Block block;
    // The lowest two bits belong to the top left texel, and sixteen texels use up all 32.
    for (Texel& texel : block) {
        texel = palette[choices & 3];
        choices >>= 2;
    }
    return block;
}

Block decode_bc1(const std::uint8_t* bytes) {
    return decode_colours(bytes, true);
}

Block decode_bc3(const std::uint8_t* bytes) {
    // With falling ends the loop fills entries 2 to 7 and overwrites the 0 and 255 set here.
    // Otherwise it stops at entry 5, and those two stay as fully clear and fully opaque.
    std::array<std::uint8_t, 8> alphas{bytes[0], bytes[1], 0, 0, 0, 0, 0, 255};
    const unsigned steps = bytes[0] > bytes[1] ? 7 : 5;
    for (unsigned step = 1; step < steps; ++step) alphas[step + 1] = between(bytes[0], bytes[1], step, steps);

    // Drops the two ends, which leaves 48 bits, three for each texel.
    auto choices = base::load<std::uint64_t>(bytes) >> 16;
    Block block = decode_colours(bytes + 8, false);
    for (Texel& texel : block) {
        texel[3] = alphas[choices & 7];
        choices >>= 3;
    }
    return block;
}

struct Format {
    std::string_view code;
    std::size_t block_size;
    Block (*decode)(const std::uint8_t*);
};

constexpr Format kFormats[] = {
    {"DXT1", 8, decode_bc1},
    {"DXT5", 16, decode_bc3},
};

/// Blocks at the right and bottom edges may hang over.
void paste(const Block& block, std::uint32_t left, std::uint32_t top, Picture& picture) {
    // In a picture 5 wide, the block at `left` 4 gives one column. The subtraction cannot wrap,
    // since the caller keeps `left` and `top` inside the picture.
    const std::size_t columns = std::min(4U, picture.width - left), rows = std::min(4U, picture.height - top);
    for (std::size_t row = 0; row < rows; ++row) {
        std::memcpy(&picture.rgba[((top + row) * picture.width + left) * 4], &block[row * 4], columns * 4);
    }
}

}  // namespace

base::Result<Picture> decode_dds(base::ByteView file) {
    base::ByteReader reader(file);
    const base::ByteView header =
        TRY_OR(base::fail("dds: the header is cut short"), reader.take(kHeaderSize));
    const auto format =
        std::ranges::find(kFormats, base::as_text(header.subspan(kFormatAt, 4)), &Format::code);
    if (format == std::end(kFormats)) return base::fail("dds: neither BC1 nor BC3");

    const auto width = base::load<std::uint32_t>(&header[kWidthAt]);
    const auto height = base::load<std::uint32_t>(&header[kHeightAt]);
    // Must precede the sums below, which could wrap in 32 bits for an unchecked size.
    TRY(check_size(width, height));
    // A 5 by 5 picture needs 2 * 2 blocks, so 32 bytes in BC1. The loop relies on this and uses
    // what `take` returns without a test.
    if (!reader.holds(((width + 3) / 4) * ((height + 3) / 4), format->block_size)) {
        return base::fail("dds: the blocks are cut short");
    }

    Picture picture = TRY(blank_picture(width, height));
    for (std::uint32_t top = 0; top < height; top += 4) {
        for (std::uint32_t left = 0; left < width; left += 4) {
            paste(format->decode(reader.take(format->block_size)->data()), left, top, picture);
        }
    }
    return picture;
}

}  // namespace render::images
