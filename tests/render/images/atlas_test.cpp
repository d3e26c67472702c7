/*
 * Checks the atlas that packs the images named by GUI rectangles into one square of pixels. Tests
 * write images into a folder through plain(), pass references to take() and look at the regions
 * and pixels that result. take() gives the number of images newly added, so 0 means that nothing
 * was added. What the atlas remembers between calls, both images and misses, is the main subject.
 */
#include "render/images/atlas.h"

#include <gtest/gtest.h>

#include "support/gui_images.h"

namespace render::images {
namespace {

using Pixel = support::GuiImages::Pixel;

struct ImageAtlas : testing::Test {
    std::string plain(std::uint64_t asset, std::uint32_t width, std::uint32_t height, Pixel pixel) {
        return images.add(asset, width, height, [&](int, int) { return pixel; });
    }

    std::size_t take(const std::vector<std::string>& references) {
        std::vector<gui::Rect> rects;
        for (const std::string& reference : references) rects.push_back({.image = reference});
        return atlas.take_from(images.resolver, rects);
    }

    /// The last pixel of the image's region.
    Pixel corner_of(std::string_view reference) const {
        const auto [x, y, width, height] = atlas.get(reference).value().region;
        // The atlas is kSide pixels wide, so a step down is kSide pixels of 4 bytes, however
        // narrow the region is.
        const auto pixel = atlas.pixels().subspan(((y + height - 1) * Atlas::kSide + x + width - 1) * 4);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    support::GuiImages images;
    Atlas atlas;
};

TEST_F(ImageAtlas, TakesEachImageOnceWithPremultipliedAlpha) {
    const std::string glass = plain(1, 5, 3, {255, 100, 0, 51});
    EXPECT_EQ(take({glass, "", glass, "zavaveza://../x.png"}), 1U);
    EXPECT_EQ(take({glass}), 0U);
    // The colours are multiplied by 51 / 255 = 0.2, so 255 becomes 51 and 100 becomes 20.
    EXPECT_EQ(corner_of(glass), (Pixel{51, 20, 0, 51}));
}

TEST_F(ImageAtlas, RemembersMissesUntilADownloadLands) {
    ASSERT_TRUE(base::write_file(images.folder / "1.asset", base::as_bytes("no picture")));
    // The folder's time tells the atlas whether to look again. Setting it back by an hour makes
    // the next write a clear change.
    const auto long_ago = std::filesystem::last_write_time(images.folder.path()) - std::chrono::hours(1);
    std::filesystem::last_write_time(images.folder.path(), long_ago);
    EXPECT_EQ(take({"1", "2"}) + take({"1", "2"}), 0U);

    plain(1, 1, 1, {});
    plain(2, 1, 1, {});
    std::filesystem::last_write_time(images.folder.path(), long_ago);
    EXPECT_EQ(take({"1", "2"}), 0U) << "nothing is looked for while the folder seems unchanged";

    plain(3, 1, 1, {});
    // Only "2", which had no file before, is tried again. "1" had a file that did not decode and
    // stays a miss.
    EXPECT_EQ(take({"1", "2"}), 1U);
    EXPECT_TRUE(atlas.get("2"));
}

TEST_F(ImageAtlas, WhenFullDropsWhatIsNotInUseAndShrinksTheLargest) {
    const std::string stale = plain(1, 4, 4, {}), icon = plain(2, 16, 16, {1, 2, 3, 255});
    const std::string banner = plain(3, 3001, 2, {4, 5, 6, 255});
    take({stale, icon, banner});
    // The width is cut to a third and rounded up: 3001 / 3 gives 1001.
    EXPECT_EQ(atlas.get(banner)->region.width, 1001U);

    std::vector<std::string> wanted{icon, banner};
    for (std::uint8_t asset = 10; asset < 15; ++asset)
        wanted.push_back(plain(asset, 700, 700, {asset, 0, 0, 255}));
    const auto edition = atlas.edition();
    // Only the five new images count, although making room also drops `stale` and changes the
    // edition.
    EXPECT_EQ(take(wanted), 5U);
    EXPECT_NE(atlas.edition(), edition);
    EXPECT_FALSE(atlas.get(stale));
    EXPECT_EQ(atlas.get(icon)->region.width, 16U);
    // `width` keeps the image's own 700 while the region holds half of that.
    EXPECT_EQ(std::pair(atlas.get("14")->width, atlas.get("14")->region.width), std::pair(700U, 350U));
    EXPECT_EQ(corner_of(banner), (Pixel{4, 5, 6, 255}));
    for (std::uint8_t asset = 10; asset < 15; ++asset) EXPECT_EQ(corner_of(std::to_string(asset))[0], asset);
    // Shrunken images count as present, or they would be taken anew each time.
    EXPECT_EQ(take(wanted), 0U);
}

}  // namespace
}  // namespace render::images
