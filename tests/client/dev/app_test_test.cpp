/*
 * Runs the app test on a folder and compares its printed report, stage by stage, with the exit
 * code added at the end. The shipped app has to run without errors; a small install then grows
 * file by file, so that more stages have something to report.
 */
#include "client/dev/app_test.h"

#include <fmt/format.h>

#include "client/coregui/install.h"

namespace client {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// Appends the exit code to the captured text, so one match covers both.
std::string printed(const base::Path& folder, const std::vector<std::string>& arguments) {
    testing::internal::CaptureStdout();
    const int code = app_test(folder, arguments);
    return testing::internal::GetCapturedStdout() + fmt::format("exit {}", code);
}

TEST(AppTest, TheShippedAppRunsWithoutErrors) {
    EXPECT_THAT(
        printed(support::bin_folder(), {"--run", "--app-eval", "return game.Players.LocalPlayer.UserId"}),
        EndsWith("starter: ran\nerrors after 240 frames: 0\nPROBE 1\nexit 0"));
}

TEST(AppTest, ReportsEachStageAndFailsOnlyWithoutAnApp) {
    const fixture::Install install{};
    EXPECT_EQ(printed(install.folder(), {}), "exit 1");

    install.write("internal/Mobile/LuaAppStarterScript.lua", "error('at once')");
    // Twelve files, a to l, that do not compile. With the starter that makes 13 modules, of which
    // 1 compiles.
    for (char name = 'a'; name < 'a' + 12; ++name) install.write(fmt::format("internal/{}.lua", name), "(");
    const std::string surveyed = printed(install.folder(), {});
    EXPECT_THAT(surveyed, testing::StartsWith("app: 13 modules, entries [\"LuaApp\"], missing [\"Mobile\", "
                                              "\"MobileMaster\", \"Shell\"]\ncompiled 1 of 13, "));
    // The list of failures stops after ten: j is the tenth letter and is shown, k is not.
    EXPECT_THAT(surveyed, testing::AllOf(HasSubstr("\n  j: "), testing::Not(HasSubstr("\n  k: "))));
    EXPECT_THAT(surveyed, EndsWith("packages: none staged, so RARozu will not resolve\n"
                                   "tree: 0 under ZiduvoGui.Modules, 0 under CorePackages\nexit 0"));

    install.write("LuaPackages/Kit.lua", "return 1");
    // `--app-eval` comes last without a value, so nothing is evaluated and no PROBE line appears.
    // The one error counted is the starter's own, which does not keep the stage from reading
    // "ran".
    const std::string ran = printed(install.folder(), {"--run", "--app-eval"});
    EXPECT_THAT(ran,
                HasSubstr("packages: compiled 1 of 1\ntree: 0 under ZiduvoGui.Modules, 1 under CorePackages\n"
                          "flags: no settings file staged\nregistered 1 scripts by name\nstarter: ran\n"
                          "errors after 240 frames: 1\n  "));
    EXPECT_THAT(ran, testing::Not(HasSubstr("PROBE")));
    EXPECT_THAT(printed(install.folder(), {"--run", "--app-eval", "error('no')"}),
                HasSubstr("PROBE failed "));
    EXPECT_THAT(printed(install.folder(), {"--run", "--mobile-master"}),
                testing::Not(HasSubstr("errors after")));
}

}  // namespace
}  // namespace client
