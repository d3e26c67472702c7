/*
 * Tests text measuring, glyph lookup, font baking and line breaking against the real interface
 * font. Expected widths follow from the one width that digits share, so most sample texts are
 * digits. The baking test uses a temporary content folder, first empty and then with a damaged
 * font.
 */
#include "render/text/font.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "render/text/lines.h"
#include "support/ui_font.h"

namespace render::text {
namespace {

using testing::ElementsAre;

/// Every digit is 1139 font units wide, on a line of 2288.
constexpr float kDigit = 1139.0f / 2288;

const Glyphs& regular() {
    return support::ui_font()->glyphs(Face::Regular);
}

TEST(Font, MeasuresTheWidestLineAndOneSizeForEachLine) {
    const Font& font = *support::ui_font();
    // The line feed at the end opens a third, empty line, hence a height of 3 * 20, and the
    // carriage return adds no width.
    const Extent extent = font.measure("12\n3456\r\n", 20);
    EXPECT_NEAR(extent.width, 4 * 20 * kDigit, 0.01);
    EXPECT_EQ(extent.height, 60);
    EXPECT_GT(font.measure("bold", 20, Face::Bold).width, font.measure("bold", 20).width);
}

TEST(Font, ACharacterWithoutAGlyphIsOnePlaceholder) {
    EXPECT_TRUE(std::ranges::is_sorted(baked_characters()));
    const Glyph& placeholder = regular().of(U'語');
    EXPECT_GT(placeholder.region.width, 0U);
    EXPECT_NE(&regular().of(U'é'), &placeholder);
    EXPECT_NE(&regular().of(U'…'), &placeholder);
    EXPECT_FLOAT_EQ(regular().width_of("語\xFF", kBakedSize), 2 * placeholder.advance);
}

TEST(Font, MissingAndDamagedFilesAreErrors) {
    const support::TempFolder content;
    EXPECT_FALSE(find_font(content.path()));
    EXPECT_FALSE(bake_all(content.path()));

    // The damaged file takes the real font's name, so that it is found and fails only when it is
    // read.
    const auto name = find_font(support::bin_folder() / "content").value().filename();
    ASSERT_TRUE(base::make_folders(content / "fonts"));
    ASSERT_TRUE(base::write_file(content / "fonts" / name, base::as_bytes("no font")));
    EXPECT_THAT(bake_all(content.path()).error(), testing::HasSubstr("not a scalable font"));
}

TEST(Lines, BreakAtLineFeedsAndAfterTheLastSpaceThatFits) {
    const auto broken = [](std::string_view text, float width) {
        std::vector<Line> lines;
        break_lines(regular(), text, 20, width, lines);
        std::vector<std::string_view> texts;
        for (const Line& line : lines) texts.push_back(line.text);
        return texts;
    };
    EXPECT_THAT(broken("11 22 33\n\n4", 0), ElementsAre("11 22 33", "", "4"));
    // A digit is about 10 wide at size 20, so all six need nearly 60 and the last pair moves down.
    EXPECT_THAT(broken("11 22 33", 55), ElementsAre("11 22 ", "33"));
    EXPECT_THAT(broken("11111 2\n", 5), ElementsAre("11111 ", "2", ""));
}

TEST(Lines, ScaledTextTakesTheGreatestSizeThatFits) {
    EXPECT_EQ(size_to_fit(regular(), "1234", {100, 500}, true, 1, 100), 50);
    EXPECT_EQ(size_to_fit(regular(), "1234", {900, 30}, true, 1, 100), 30);
    // Broken in two, the text is 2 * 40 = 80 high and about 79.7 wide; the height sets the limit.
    EXPECT_EQ(size_to_fit(regular(), "1234 5678", {100, 80}, true, 1, 100), 40);
    EXPECT_EQ(size_to_fit(regular(), "1234", {900, 900}, true, 1, 64), 64);
    EXPECT_EQ(size_to_fit(regular(), "1234", {1, 1}, true, 9, 64), 9);
}

}  // namespace
}  // namespace render::text
