/*
 * Makes small trees of Lua files in a temporary folder and checks how they are found, listed,
 * compiled, planted in a DOM and registered with a runtime. A test writes its files with put,
 * calls the functions on the root and compares whole answers, so the order of a list counts as
 * much as its entries. Google Test builds a new fixture for each TEST_F, so files, instances and
 * registered scripts do not carry over from one to the next.
 */
#include "client/coregui/appshell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/coregui/corescripts.h"
#include "client/startup/content_folders.h"
#include "mobile/app.h"
#include "script/core/runtime.h"
#include "script/core/tree.h"
#include "support/folders.h"

namespace client {
namespace {

using corescripts::Set;
using testing::ElementsAre;
using testing::FieldsAre;

class ContentFolder : public testing::Test {
protected:
    // The default text is a script that compiles. A failed ASSERT_TRUE leaves put alone, not the
    // test that called it.
    void put(const base::Path& file, std::string_view text = "return 1") {
        ASSERT_TRUE(base::make_folders((root / file).parent_path()));
        ASSERT_TRUE(base::write_file(root / file, base::as_bytes(text)));
    }

    const support::TempFolder folder;
    // An install may lie below a folder of this name.
    const base::Path root = folder / "Tests";
    // dom refers into this runtime, so the runtime has to be declared, and thus made, first.
    const std::shared_ptr<script::runtime::Runtime> runtime = script::runtime::Runtime::create();
    dod::dom::Dom& dom = runtime->dom();
};

TEST(CoreScriptSets, AreNamedByExactWordsAndYears) {
    for (const char* text : {"2016", "Y2016", "legacy\n"}) EXPECT_EQ(Set::parse(text), Set::Y2016) << text;
    for (const char* text : {"2020", "Y2020", " app "}) EXPECT_EQ(Set::parse(text), Set::Y2020) << text;
    // Case counts and the whole text must match: " app " passes above once its spaces are gone,
    // but "App", "y2020" and "2020 x" name no set.
    for (const char* text : {"", "App", "y2020", "2020 x"}) EXPECT_EQ(Set::parse(text), std::nullopt) << text;
    EXPECT_EQ(Set::of_year(2020), Set::Y2020);
    EXPECT_EQ(Set::of_year(2018), std::nullopt);
}

TEST_F(ContentFolder, TheNearestOneWithScriptsIsTheRoot) {
    put("bin/content/scripts2020/a.lua");
    // A folder named scripts2020 alone does not make bin/content a root; it takes one named
    // scripts.
    EXPECT_EQ(corescripts::content_root(root / "bin"), std::nullopt);
    put("content/scripts/a.lua");
    // The path is expected as it was built, with its ".." still in it.
    EXPECT_EQ(corescripts::content_root(root / "bin"), root / "bin/../content");
    put("bin/content/scripts/a.lua");
    EXPECT_EQ(corescripts::content_root(root / "bin"), root / "bin/content");
}

TEST_F(ContentFolder, TheResolverSeesPlatformContentThenContentAndHasADownloadFolder) {
    put("platformcontent/ios/textures/sky/day_up.png", "platform");
    put("content/textures/sky/day_up.png", "shared");
    put("content/scripts/a.lua");
    // The variable points into the temporary folder just while the resolver is made, so later
    // tests in this process do not see it.
    setenv("LOCALAPPDATA", root.c_str(), /*replace=*/1);
    const render::content::Resolver resolver = resolver_for(root);
    unsetenv("LOCALAPPDATA");
    EXPECT_EQ(resolver.read("zavaveza://textures/sky/day_up.png"), base::to_bytes("platform"));
    EXPECT_TRUE(resolver.read("zavaveza://scripts/a.lua"));
    EXPECT_TRUE(resolver.cache());
}

TEST_F(ContentFolder, LuaFilesAreListedByComponent) {
    // Left out are c.LUA, because case counts, d.luau, and .lua, which is a name with no
    // extension. A folder may itself end in .lua.
    for (const char* file : {"a.lua", "a/b.lua", "a-b/c.lua", "c.LUA", "d.luau", ".lua", "e.lua/f.lua"})
        put(file);
    // Compared component by component, "a" comes before "a-b" and that before "a.lua". Compared as
    // plain strings the order would be a-b/c.lua, a.lua, a/b.lua, since '-' < '.' < '/'.
    EXPECT_THAT(corescripts::find_under(root),
                ElementsAre(root / "a/b.lua", root / "a-b/c.lua", root / "a.lua", root / "e.lua/f.lua"));
}

TEST_F(ContentFolder, TheSurveyAndTheBuildLeaveTestsOut) {
    // These texts do not compile, so a test file that slipped into the build would show up among
    // its problems. The root's own path holds a folder "Tests", which must not count.
    for (const char* test : {"Home.spec.lua", ".spec.lua", "UI/Tests/Deep/Case.lua"}) put(test, "(");
    put("Mobile/LuaAppStarterScript.lua");
    put("UI/Broken.old.lua", "(");
    // The byte E9 with nothing after it is not valid UTF-8, so this file fails at reading, before
    // it can be compiled.
    put("UI/Latin.lua", "-- \xE9");

    const mobile::app::Found found = mobile::app::survey(root);
    EXPECT_EQ(found.scripts, 3);
    EXPECT_THAT(found.present, ElementsAre("LuaApp"));
    // The folder Mobile exists here, yet "Mobile" is missing: the folder alone is not enough.
    EXPECT_THAT(found.missing, ElementsAre("Mobile", "MobileMaster", "Shell"));

    const appshell::Built built = appshell::build(root);
    EXPECT_EQ(built.compiled, 1);
    EXPECT_EQ(built.bytes, script::compile("return 1")->bytes().size());
    // A script's name is its path less the last ".lua", so "Broken.old" keeps its dot.
    EXPECT_THAT(built.problems, ElementsAre(FieldsAre("UI/Broken.old", testing::HasSubstr("Expected")),
                                            FieldsAre("UI/Latin", "could not be read")));
}

TEST_F(ContentFolder, AreasMergeAndOnlyWhatWasPlantedIsTheClientsOwn) {
    put("A/Modules/Common.lua", "return 'A'");
    put("B/Modules/Common.lua", "return 'B'");
    put("B/Modules/Taken.lua");
    put("B/Modules/UI/Home.lua");
    put("B/Other/Loose.lua");
    const dod::Id parent = dom.insert("Folder"_name, "Modules");
    // This has the same text as B/Modules/Taken.lua, so the origin alone tells whether the file
    // replaced it.
    dom.set(dom.insert("Script"_name, "Taken", parent), "Source"_name, "return 1");

    // The two are Common, taken from A because it comes first, and UI/Home. Taken is already
    // there, Other is not a Modules folder, and the new folder UI is not counted. A second call
    // finds everything in place and adds nothing.
    EXPECT_EQ(appshell::plant_areas(*runtime, parent, root), 2);
    EXPECT_EQ(appshell::plant_areas(*runtime, parent, root), 0);
    std::vector<std::string> planted;
    for (const dod::Id id : dom.descendants(parent)) {
        const auto* source = dom.get(id).get("Source"_name);
        const bool own = source && runtime->origin_of(*source) == script::Origin::Client;
        planted.push_back(script::tree::full_name(dom, id) +
                          (own ? ": " + std::string(*source->characters()) : ""));
    }
    EXPECT_THAT(planted, ElementsAre("Modules.Taken", "Modules.Common: return 'A'", "Modules.UI",
                                     "Modules.UI.Home: return 1"));
}

TEST_F(ContentFolder, OfTwoScriptsWithOneStemTheLaterStaysRegistered) {
    put("Lib/Util.lua", "return 'below'");
    put("Util.lua", "return 'top'");
    put("Broken.lua", "(");
    // Both Util files count as registered though one name remains; Broken does not compile and is
    // not counted. Lib/Util.lua sorts before Util.lua, so the top one comes last and wins.
    EXPECT_EQ(appshell::register_scripts(*runtime, root), 2);
    EXPECT_EQ(runtime->script_count(), 1);
    EXPECT_THAT(runtime->find_script("Util")->bytes(), testing::HasSubstr("top"));
    EXPECT_EQ(runtime->find_script("Util")->origin(), script::Origin::Client);
}

}  // namespace
}  // namespace client
