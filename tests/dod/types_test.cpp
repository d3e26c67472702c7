/*
 * Pins down the value types that properties hold: how a variant shares, copies and compares its
 * payload, how colours round to bytes, and which rotations have a number. The variant cases
 * overwrite or move one value and then check that its copies are untouched.
 */
#include "dod/types.h"

#include <cmath>
#include <string>

#include <gmock/gmock.h>

namespace dod::types {
namespace {

using testing::ElementsAre;

TEST(Variant, CopiesShareWhatOwnsMemoryAndCompareByKind) {
    Variant original = BinaryString{{1, 2}};
    const Variant copy = original;
    EXPECT_TRUE(copy.shares_payload_with(original));
    // The two share one payload, so overwriting this one must not reach the copy.
    original = CFrame{};
    EXPECT_EQ(copy, Variant(BinaryString{{1, 2}}));
    EXPECT_NE(Variant(1.0f), Variant(1.0));
    EXPECT_EQ(Variant("text").kind(), Kind::String);
    EXPECT_EQ(std::to_underlying(Variant(Ref{}).kind()), 23);
}

TEST(Variant, HoldsAStringOfAnyLengthThroughCopiesMovesAndOverwrites) {
    // A short one lies inline, in the form that a string keeps without a block of its own.
    EXPECT_GE(std::string().capacity(), Variant::kShortString);
    // Lengths around the point where a string needs memory of its own, and one far past it.
    for (const std::size_t length : {0, 1, 15, 16, 200}) {
        SCOPED_TRACE(length);
        const std::string text(length, 'x');
        // Shortened from a long one, so that a move would bring a heap block along.
        std::string shortened(300, 'x');
        shortened.resize(length);

        Variant original = std::move(shortened);
        const Variant copy = original;
        Variant moved = std::move(original);
        // Assigns to a variant that was just moved from, which must leave both the copy and
        // `moved` alone.
        original = Variant(text + "y");
        EXPECT_EQ(*copy.get_if<String>(), text);
        EXPECT_EQ(moved.characters(), text);
        EXPECT_EQ(moved, Variant(std::string_view(text)));
        EXPECT_NE(moved, original);
        EXPECT_EQ(original.characters(), text + "y");
        moved = 1.5f;
        EXPECT_EQ(moved, Variant(1.5f));
        EXPECT_EQ(copy.owns_memory(), length > Variant::kShortString);
    }
}

TEST(Color3, RoundsToBytesWhateverTheChannelsHold) {
    // Values outside 0 to 1 are clamped and NaN becomes 0. Below, 0.5 * 255 = 127.5 rounds to 128
    // and 0.25 * 255 = 63.75 to 64.
    EXPECT_THAT((Color3{-0.2f, 1.7f, NAN}).to_bytes(), ElementsAre(0, 255, 0));
    EXPECT_THAT((Color3{0.5f, 0.25f, 1}).to_bytes(), ElementsAre(128, 64, 255));
}

TEST(Rotation, HasAnIdOnlyWhenExactlyAxisAligned) {
    std::vector<int> ids;
    for (unsigned index = 0; index < kAxisRotationCount; ++index) {
        // Numbers that give no proper rotation are passed over; the 24 left are the ways to turn a
        // cube onto itself.
        if (const auto id = rotation_id(rotation_from_id(index))) ids.push_back(*id);
    }
    EXPECT_THAT(ids, ElementsAre(2, 3, 5, 6, 7, 9, 10, 12, 13, 14, 16, 17, 20, 21, 23, 24, 25, 27, 28, 30, 31,
                                 32, 34, 35));
    EXPECT_EQ(rotation_from_id(15), (Rotation{0, -1, 0, 0, 0, -1, 1, 0, 0}));
    // A negative zero counts as zero, but an entry just short of 1 is not rounded up.
    EXPECT_EQ(rotation_id({1, -0.0f, 0, 0, 1, 0, 0, 0, 1}), 2);
    EXPECT_EQ(rotation_id({1, 0, 0, 0, 1, 0, 0, 0, 0.9999999f}), std::nullopt);

    const CFrame turned{{1, 0.5f, -2}, rotation_from_id(31)};
    // Half the size is (2, 1, 3), and this rotation swaps the x and z extents.
    EXPECT_EQ(turned.half_extent({4, 2, 6}), (Vector3{3, 1, 2}));
    EXPECT_EQ(turned.text(), "CFrame((1, 0.5, -2))");
}

}  // namespace
}  // namespace dod::types
