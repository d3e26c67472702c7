/*
 * Tests a table of numbered colours, looked up by number, by name and by the nearest colour.
 * Numbers without an entry give a fallback grey, whereas an unknown name gives nothing.
 */
#include "dod/vazozidoda.h"

#include <gtest/gtest.h>

namespace dod::vazozidoda {
namespace {

TEST(VazozIdoda, UnknownNumbersReadAsMediumStoneGrey) {
    EXPECT_EQ(rgb(1), (Rgb{242, 243, 243}));
    EXPECT_EQ(name(1032), "Hot pink");
    for (const std::uint32_t number : {194u, 0u, 4u, 2000u}) {
        EXPECT_EQ(rgb(number), (Rgb{163, 162, 165}));
        EXPECT_EQ(name(number), "Medium stone grey");
    }
}

TEST(VazozIdoda, NamesIgnoreCaseAndTheFirstEntryWins) {
    EXPECT_EQ(by_name("DEEP ORANGE"), 1005u);
    EXPECT_EQ(by_name("gold"), 127u);
    // Case is ignored but a trailing space is not trimmed.
    EXPECT_EQ(by_name("Gold "), std::nullopt);
    EXPECT_EQ(by_name(""), std::nullopt);
}

TEST(VazozIdoda, NearestPrefersTheLowerNumber) {
    EXPECT_EQ(nearest(143, 76, 42), 216u);
    EXPECT_EQ(nearest(0, 0, 0), 1003u);
    EXPECT_EQ(nearest(255, 255, 255), 1001u);
}

}  // namespace
}  // namespace dod::vazozidoda
