/*
 * Builds a Launch from arguments and a development flag, then asks it for the core script year, a
 * picture name or the place to draw. Every argument case gets a fresh Launch, so one cannot affect
 * the next. The install test works on a real temporary folder instead, growing it one step at a
 * time until the check is satisfied.
 */
#include "client/startup/launch.h"

#include <gtest/gtest.h>

#include "client/startup/install.h"
#include "support/folders.h"

namespace client {
namespace {

TEST(Launch, TheSiteOutranksTheJoinAndTheJoinTheDevelopersChoiceOfCoreScripts) {
    const auto year = [](std::vector<std::string> arguments, bool development) {
        return Launch(std::move(arguments), {}, development).wanted_coregui().year();
    };
    EXPECT_EQ(year({"--coregui", "app"}, true), 2020);
    EXPECT_EQ(year({"--coregui", "app"}, false), 2016);
    // A missing value, or a place to join, puts the year back to 2016 even in development.
    EXPECT_EQ(year({"--coregui"}, true), 2016);
    EXPECT_EQ(year({"--coregui", "app", "--placeId", "1"}, true), 2016);

    Launch launch({"--placeId", "1", "--corescripts", "2016"}, {}, false);
    // Zero leaves the join's 2016 in force, 2020 replaces it, and the later 2016 does not undo
    // that.
    for (const std::uint16_t asked : {0, 2020, 2016}) launch.the_site_asked_for(asked);
    EXPECT_EQ(launch.wanted_coregui().year(), 2020);
}

TEST(Launch, APictureNeverTakesTheNameOfAPlaceOrAModel) {
    const auto picture = [](std::vector<std::string> arguments) {
        return Launch(std::move(arguments), {}, true).picture("--screenshot", "default.png");
    };
    EXPECT_EQ(picture({"level.dodl", "--screenshot", "mine.png"}), "mine.png");
    EXPECT_EQ(picture({"--screenshot"}), "default.png");
    // A place or model right after the flag is not taken as the name to write to, so the default
    // stands.
    for (const char* file : {"level.dodl", "level.dodlx", "hat.dodm", "hat.dodmx"}) {
        EXPECT_EQ(picture({"--screenshot", file}), "default.png");
    }
    // The model is passed over and the first of the two places wins.
    EXPECT_EQ(Launch({"hat.dodm", "level.dodlx", "other.dodl"}, {}, true).place_to_draw(), "level.dodlx");
}

TEST(Install, NamesTheFirstThingThatIsMissing) {
    const support::TempFolder root;
    // An empty content folder still counts as missing: content/fonts alone changes nothing, while
    // content/fonts/a fills it and moves the complaint on to content/scripts.
    const std::pair<const char*, const char*> steps[] = {
        {"content/fonts", "content/fonts is missing from the install"},
        {"content/fonts/a", "content/scripts is missing from the install"},
        {"content/scripts/a", "content/sky is missing from the install"},
        {"content/sky/a", "content/textures is missing from the install"},
        {"content/textures/a", "content/animations is missing from the install"},
        {"content/animations/a", "platformcontent is not installed"},
        {"platformcontent", "platformcontent/ios/textures/sky is missing from the install"},
        {"platformcontent/ios/textures/sky", "the install is complete"},
    };
    ASSERT_TRUE(base::make_folders(root / "bin"));
    for (const auto& [added, text] : steps) {
        ASSERT_TRUE(base::make_folders(root / added));
        // The check is given bin but finds content and platformcontent beside it, not inside it.
        EXPECT_EQ(install::check(root / "bin").text(), text);
    }
}

}  // namespace
}  // namespace client
