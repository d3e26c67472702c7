/*
 * Runs the walk test and checks its report together with the picture, a strip of six views side by
 * side. The shipped content gives the full walk, and comparing pixels shows that the views differ
 * from one another and that the option words change them. The second test starts with nothing and
 * adds one need at a time, so each refusal is met in turn.
 */
#include "client/dev/walk_test.h"

#include "client/coregui/install.h"
#include "client/dev/shot.h"
#include "support/app_rig.h"

namespace client {
namespace {

using fixture::Shot;
using testing::HasSubstr;
using testing::StartsWith;

struct WalkTest : testing::Test {
    Shot walk(const base::Path& folder, std::vector<std::string> arguments = {}) const {
        return fixture::shoot(folder, std::move(arguments), picture,
                              [&](const Launch& launch) { return walk_test(launch, picture); });
    }

    support::OwnHome home;
    base::Path picture = home / "walk.png";
};

/// How many pixels of two slots differ.
int differences(const Shot& one, std::size_t one_slot, const Shot& other, std::size_t other_slot) {
    // Slots are 300 pixels wide. The window compared is 160 by 120 pixels within each, so at most
    // 19200 can differ, and a change in any of the four channels counts.
    int count = 0;
    for (std::size_t y = 100; y < 220; ++y) {
        for (std::size_t x = 100; x < 260; ++x) {
            count += one.pixel(300 * one_slot + x, y) != other.pixel(300 * other_slot + x, y);
        }
    }
    return count;
}

TEST_F(WalkTest, TheStockCharacterWalksAndIsDrawnSixTimes) {
    const Shot shot = walk(support::bin_folder());
    EXPECT_EQ(shot.code, 0);
    // 0.7 seconds at 16 studs a second, less the start; six joints in each of 42 steps.
    EXPECT_THAT(shot.out, testing::MatchesRegex("walked 1[01]\\.[0-9] studs, state Running\n"
                                                "playing \\[\"dozividuru://2\"\\]\n"
                                                "joints posed 252\nwrote .*/walk.png\n"));
    ASSERT_EQ(shot.picture.width, 1800u);
    ASSERT_EQ(shot.picture.height, 300u);
    for (std::size_t slot = 0; slot < 6; ++slot) {
        const auto ground = shot.pixel(300 * slot + 150, 280), torso = shot.pixel(300 * slot + 150, 150);
        // Compares channels instead of exact colours: the ground is clearly greener than blue, and
        // the torso has less than half of its red.
        EXPECT_GT(ground[1], ground[2] + 30) << slot;
        EXPECT_LT(torso[0], ground[0] / 2) << slot;
        // The remainder sets the last slot against the first, so slot 5 is compared with slot 0.
        EXPECT_GT(differences(shot, slot, shot, (slot + 1) % 6), 100) << slot;
    }

    for (const char* word : {"front", "noshadow"}) {
        EXPECT_GT(differences(shot, 0, walk(support::bin_folder(), {word}), 0), 100) << word;
    }
}

TEST_F(WalkTest, NeedsScriptsAndACharacterButNoAnimations) {
    // Expects the run to fail and returns what it wrote to the error stream.
    const auto refusal = [&](const base::Path& folder) {
        const Shot shot = walk(folder);
        EXPECT_EQ(shot.code, 1);
        return shot.errors;
    };
    EXPECT_EQ(refusal(home / "a/b/c"), "no content folder next to the executable\n");
    const fixture::Install install{};
    EXPECT_EQ(refusal(install.folder()), "corescripts would not start\n");
    install.write("scripts/StarterScript.lua", "");
    EXPECT_THAT(refusal(install.folder()), testing::EndsWith("no character\n"));

    // Links only the fonts folder, which brings the character but no animations. The walk then
    // succeeds with no joints posed.
    std::filesystem::create_directory_symlink(support::bin_folder() / "content/fonts",
                                              install.content() / "fonts");
    const Shot still = walk(install.folder());
    EXPECT_EQ(still.code, 0);
    EXPECT_THAT(still.out, StartsWith("no animations staged, the rig will stand still\n"));
    EXPECT_THAT(still.out, HasSubstr("\njoints posed 0\n"));

    picture = home / "missing/walk.png";
    EXPECT_THAT(refusal(install.folder()), StartsWith("could not write " + picture.string() + ": "));
}

}  // namespace
}  // namespace client
