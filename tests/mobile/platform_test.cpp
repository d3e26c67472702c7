/*
 * Checks the folders, log file names and frame rate budgets chosen for each platform.
 */
#include <gtest/gtest.h>

#include "mobile/framerate.h"
#include "mobile/paths.h"

namespace mobile {
namespace {

TEST(Paths, FoldersDependOnThePlatform) {
    const paths::Roots desktop{"/app", "/data", PlatformKind::Desktop2};
    const paths::Roots android{"/app", "/data", PlatformKind::Android};
    const paths::Roots ios{"/app", "/data", PlatformKind::Ios};
    EXPECT_EQ(desktop.platform_content(), "/app/PlatformContent/pc");
    EXPECT_EQ(android.platform_content(), "/app/android");
    EXPECT_EQ(ios.platform_content(), "/app/ios");
    EXPECT_EQ(android.user_directory(), "/app");
    EXPECT_EQ(ios.user_directory(), "/data/Documents");
    EXPECT_EQ(ios.content(), "/app/content");
    EXPECT_EQ(ios.logs(), "/data/Log");
}

TEST(Paths, ALabelCannotSteerALogFileName) {
    // Only the ASCII letters, digits and the hyphen of this label survive; the number is added
    // unchanged, sign included.
    EXPECT_EQ(paths::log_file_name("../a-B 7é!", -3), "log_a-B7_-3.txt");
    // A label with nothing left gets a fixed name instead.
    EXPECT_EQ(paths::log_file_name("//", 0), "log_nolog_0.txt");
    // The space is dropped before the label is cut to 64, otherwise just 63 of the x would remain.
    EXPECT_EQ(paths::log_file_name(" " + std::string(70, 'x'), 1), "log_" + std::string(64, 'x') + "_1.txt");
}

TEST(Framerate, BudgetsEndAtTheLastLevel) {
    EXPECT_EQ(framerate::budget(PlatformKind::Android, 1), framerate::kUnlimited);
    EXPECT_EQ(framerate::budget(PlatformKind::Android, 2), 50);
    // Level 100 lies past the end of the table and gets the budget of the last level, as does the
    // Desktop2 case below.
    EXPECT_EQ(framerate::budget(PlatformKind::Ios, 100), 35);
    EXPECT_EQ(framerate::budget(PlatformKind::Desktop0, 2), 80);
    EXPECT_EQ(framerate::budget(PlatformKind::Desktop1, 12), 33);
    EXPECT_EQ(framerate::budget(PlatformKind::Desktop2, 100), 19);
}

}  // namespace
}  // namespace mobile
