#include "dod/types.h"

#include <cmath>

#include <gmock/gmock.h>

namespace dod::types {
namespace {

using testing::ElementsAre;

TEST(Variant, CopiesShareWhatOwnsMemoryAndCompareByKind) {
    Variant original = BinaryString{{1, 2}};
    const Variant copy = original;
    EXPECT_TRUE(copy.shares_payload_with(original));
    original = CFrame{};
    EXPECT_EQ(copy, Variant(BinaryString{{1, 2}}));
    EXPECT_NE(Variant(1.0f), Variant(1.0));
    EXPECT_EQ(Variant("text").kind(), Kind::String);
    EXPECT_EQ(std::to_underlying(Variant(Ref{}).kind()), 23);
}

TEST(Color3, RoundsToBytesWhateverTheChannelsHold) {
    EXPECT_THAT((Color3{-0.2f, 1.7f, NAN}).to_bytes(), ElementsAre(0, 255, 0));
    EXPECT_THAT((Color3{0.5f, 0.25f, 1}).to_bytes(), ElementsAre(128, 64, 255));
}

TEST(Rotation, HasAnIdOnlyWhenExactlyAxisAligned) {
    std::vector<int> ids;
    for (unsigned index = 0; index < kAxisRotationCount; ++index) {
        if (const auto id = rotation_id(rotation_from_id(index))) ids.push_back(*id);
    }
    EXPECT_THAT(ids, ElementsAre(2, 3, 5, 6, 7, 9, 10, 12, 13, 14, 16, 17, 20, 21, 23, 24, 25, 27, 28, 30, 31,
                                 32, 34, 35));
    EXPECT_EQ(rotation_from_id(15), (Rotation{0, -1, 0, 0, 0, -1, 1, 0, 0}));
    EXPECT_EQ(rotation_id({1, -0.0f, 0, 0, 1, 0, 0, 0, 1}), 2);
    EXPECT_EQ(rotation_id({1, 0, 0, 0, 1, 0, 0, 0, 0.9999999f}), std::nullopt);

    const CFrame turned{{1, 0.5f, -2}, rotation_from_id(31)};
    EXPECT_EQ(turned.half_extent({4, 2, 6}), (Vector3{3, 1, 2}));
    EXPECT_EQ(turned.text(), "CFrame((1, 0.5, -2))");
}

}  // namespace
}  // namespace dod::types
