/*
 * Checks that PNG, JPEG and DDS files decode to rows of RGBA bytes from the top, and that damaged
 * files give errors. Whole files come from the seed folder, while dds() builds small ones around
 * hand-written blocks. In the block tests the expected values follow from blending the two ends
 * stored in a block.
 */
#include "render/images/decode.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "render/images/png.h"
#include "support/folders.h"

namespace render::images {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The fuzzer's seeds. The two "quarters" are 16 by 16: red and green above, blue and white below.
base::Bytes seed(const char* name) {
    return base::read_file(support::source_folder() / "fuzz/render/picture" / name).value();
}

// The view points into `picture`, which has to outlive it.
base::ByteView texel(const Picture& picture, std::size_t x, std::size_t y) {
    return base::ByteView(picture.rgba).subspan((y * picture.width + x) * 4, 4);
}

// Fills in only the fields these tests need and leaves the rest zero. Height is at byte 12, width
// at 16, the format at 84, and the blocks follow the 128-byte header.
base::Bytes dds(std::string_view format, std::uint32_t width, std::uint32_t height,
                const base::Bytes& blocks) {
    base::Bytes file = base::to_bytes("DDS ");
    file.resize(12);
    base::append_number<std::uint32_t>(file, height);
    base::append_number<std::uint32_t>(file, width);
    file.resize(84);
    base::append(file, format);
    file.resize(128);
    base::append(file, blocks);
    return file;
}

TEST(Pictures, PngAndJpegDecodeTopRowFirst) {
    for (const char* name : {"quarters.png", "quarters.jpg"}) {
        SCOPED_TRACE(name);
        const Picture picture = decode_bytes(seed(name)).value();
        ASSERT_EQ(picture.width, 16U);
        ASSERT_EQ(picture.height, 16U);
        // JPEG is lossy, so colours are only near 255 and 0. The texels lie well inside the 8 by 8
        // quarters, away from the blurred borders.
        const auto on = testing::Ge(245);
        const auto off = testing::Le(10);
        EXPECT_THAT(texel(picture, 3, 3), ElementsAre(on, off, off, 255));
        EXPECT_THAT(texel(picture, 12, 3), ElementsAre(off, on, off, 255));
        EXPECT_THAT(texel(picture, 3, 12), ElementsAre(off, off, on, 255));
    }
}

TEST(Pictures, PngKeepsEveryByteAndRefusesAWrongCount) {
    const Picture picture{{1, 2, 3, 0, 250, 128, 7, 77}, 2, 1};
    // The first texel has alpha 0 and still keeps its colour 1, 2, 3.
    EXPECT_EQ(decode_bytes(encode_png(picture.rgba, 2, 1).value()).value(), picture);
    EXPECT_FALSE(encode_png(picture.rgba, 3, 1));
    EXPECT_FALSE(encode_png({}, 0, 0));
}

TEST(Pictures, Bc1HasFourColoursOrThreeAndAHole) {
    // Red to blue, then blue to red; each row picks entries 0, 1, 2, 3. The second block hangs over.
    const Picture picture = decode_bytes(dds("DXT1", 8, 3,
                                             {0x00, 0xF8, 0x1F, 0x00, 0xE4, 0xE4, 0xE4, 0xE4, 0x1F, 0x00,
                                              0x00, 0xF8, 0xE4, 0xE4, 0xE4, 0xE4}))
                                .value();
    EXPECT_THAT(texel(picture, 0, 2), ElementsAre(255, 0, 0, 255));
    // Entry 2 is two thirds red and one third blue: 255 * 2 / 3 = 170 and 255 / 3 = 85. Entry 3 is
    // the reverse.
    EXPECT_THAT(texel(picture, 2, 2), ElementsAre(170, 0, 85, 255));
    EXPECT_THAT(texel(picture, 3, 2), ElementsAre(85, 0, 170, 255));
    // The second block's first end is the smaller number, which selects the other mode: entry 2 is
    // the even mix and entry 3 the hole.
    EXPECT_THAT(texel(picture, 6, 0), ElementsAre(128, 0, 128, 255));
    EXPECT_THAT(texel(picture, 7, 0), ElementsAre(0, 0, 0, 0));
}

TEST(Pictures, Bc3HasEightAlphasOrSixAndBothEnds) {
    // The three texels pick alphas 2, 6 and 7.
    const auto alphas = [](std::uint8_t first, std::uint8_t second) {
        const auto file =
            dds("DXT5", 3, 1, {first, second, 0xF2, 0x01, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0});
        const Picture picture = decode_bytes(file).value();
        // The ends are black and white and the texel picks entry 3, two thirds of the way: 170. In
        // BC1 this order of ends would make it a hole.
        EXPECT_EQ(picture.rgba[0], 170) << "BC3 has four colours whatever the order of its ends";
        return std::vector{picture.rgba[3], picture.rgba[7], picture.rgba[11]};
    };
    // With the first end larger there are six steps between: (6 * 210 + 70) / 7 = 190, then 770 /
    // 7 = 110 and 630 / 7 = 90.
    EXPECT_THAT(alphas(210, 70), ElementsAre(190, 110, 90));
    // Otherwise there are four steps, (4 * 50 + 100) / 5 = 60, and entries 6 and 7 are fixed at 0
    // and 255.
    EXPECT_THAT(alphas(50, 100), ElementsAre(60, 0, 255));
}

TEST(Pictures, DamagedFilesAreErrors) {
    for (const char* name : {"quarters.png", "quarters.jpg", "bc1.dds", "bc3.dds"}) {
        const base::Bytes file = seed(name);
        ASSERT_TRUE(decode_bytes(file)) << name;
        // What follows the last pixel may be missing.
        for (std::size_t length = 0; length + 24 < file.size(); ++length) {
            EXPECT_FALSE(decode_bytes(base::ByteView(file).first(length))) << name << " cut to " << length;
        }
    }
    EXPECT_THAT(decode_bytes(dds("DXT3", 4, 4, base::Bytes(16))).error(), HasSubstr("neither"));
    // There are no blocks at all here, so the size has to be refused before the data is looked at.
    EXPECT_THAT(decode_bytes(dds("DXT1", 0xFFFFFFFF, 0xFFFFFFFF, {})).error(), HasSubstr("too large"));
    EXPECT_THAT(decode_bytes(seed("vast.png")).error(), HasSubstr("too large"));
}

}  // namespace
}  // namespace render::images
