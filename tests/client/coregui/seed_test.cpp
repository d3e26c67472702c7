/*
 * Seeds the app's core from a folder and checks either the screen it ends up with or the text of
 * the error. The first test uses the shipped app, the second builds an install up file by file, so
 * that each failure is met before the next file gets past it.
 */
#include "client/coregui/seed.h"

#include "client/coregui/install.h"
#include "render/gui/layout.h"

namespace client {
namespace {

using testing::StartsWith;

TEST(Seeding, TheShippedAppWelcomesThePlayer) {
    const Core core = seed_the_app(support::bin_folder(), {800, 600}, {}).value();
    core.vm.run_frames(core.vm.scheduler(), 60);
    EXPECT_THAT(core.vm.scheduler().errors(), testing::IsEmpty());
    EXPECT_THAT(render::gui::ScreenCache().rects(core.dom(), {800, 600}),
                testing::Contains(testing::Field(&render::gui::Rect::text, "Welcome to Tarnel")));
    EXPECT_TRUE(core.animations);
}

TEST(Seeding, SaysWhatWentWrongOrWhatItPlanted) {
    constexpr std::string_view kStarter = "internal/Mobile/LuaAppStarterScript.lua";
    const fixture::Install install{};
    const auto seed = [&] { return seed_the_app(install.folder(), {800, 600}, {}); };
    // The content folder is passed where its parent belongs. The message keeps the joined path as
    // it is, with its "..", so the expected text is built the same way.
    EXPECT_EQ(seed_the_app(install.content(), {}, {}).error(),
              "the lua app is not staged under " + (install.content() / "../content").string());
    install.write("internal/Mobile/Modules/A.lua", "return 1");
    EXPECT_THAT(seed().error(), StartsWith("Mobile/LuaAppStarterScript.lua: "));
    install.write(kStarter, "(");
    EXPECT_THAT(seed().error(), StartsWith("Mobile/LuaAppStarterScript.lua: "));

    // Prints the viewport width only if the stored policy decodes with UseBottomBar set, so the
    // single "800" at the end confirms both the policy and the screen size.
    install.write(kStarter, R"(
        local policy = game:GetService("MemStorageService"):GetItem("DUZO:1:app-policy")
        print(game:GetService("HttpService"):JSONDecode(policy).UseBottomBar and workspace.Camera.ViewportSize.X)
    )");
    install.write("../ClientSettings/TarnelApp.json", R"({"FFlagSeeded": "True"})");
    testing::internal::CaptureStdout();
    const base::Result<Core> core = seed();
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                StartsWith("flags: learned 1 beside the app\napp: 1 planted, 0 packaged, 2 registered, "));
    core.value().settle();
    EXPECT_EQ(core->vm.scheduler().log_history().at(0).text, "800");
}

}  // namespace
}  // namespace client
