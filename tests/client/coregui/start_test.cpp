/*
 * Starts the core scripts of either set over a fresh or an already loaded tree, and checks what is
 * planted, what is registered, what fails and what each script is allowed to do. Small installs
 * written for each test stand beside one run of the shipped sets. Some tests call `start_with`
 * directly to see its counts and errors; the others go through `Game`, which also collects output,
 * errors and the calls that reached the host.
 */
#include "client/coregui/start.h"

#include "client/coregui/game.h"
#include "client/coregui/install.h"
#include "client/coregui/placecontent.h"
#include "client/coregui/player_scripts.h"
#include "client/coregui/players.h"
#include "client/coregui/tree.h"
#include "script/core/loaded.h"

namespace client::coregui {
namespace {

using corescripts::Set;
using fixture::add_script;
using fixture::Game;
using fixture::Install;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(CoreStart, BothShippedSetsRunAJoinWithoutAScriptError) {
    // Both sets go through the same join, and the trace names the year of the one that failed.
    for (const Set set : {Set::Y2016, Set::Y2020}) {
        SCOPED_TRACE(set.year());
        Game game(support::bin_folder(), set, {"--placeId", "5", "--userId", "7"});
        EXPECT_THAT(game.problems, IsEmpty());
        game.run_frames(30);

        join_player(game.core.context(), "Ada", 7);
        EXPECT_THAT(start_player_scripts(game.core.vm, support::bin_folder() / "content"), IsEmpty());
        // Follows the order of a join: the player, its scripts, the character, the character's
        // scripts, and only then the end of replication and the loaded state. Scripts that wait
        // for the game to load therefore find a complete player.
        const dod::Id character = place_character(game.runtime(), game.core.characters, {0, 3, 0}, 0).value();
        EXPECT_THAT(start_character_scripts(game.core.vm, character), IsEmpty());
        script::loaded::finish_replicating(game.core.context(), game.runtime());
        script::loaded::set_loaded(game.core.context(), game.runtime());
        game.run_frames(600);

        EXPECT_THAT(game.errors(), IsEmpty());
        EXPECT_EQ(game.eval("return #game.Players.LocalPlayer.PlayerScripts:GetChildren()"), "2");
    }
}

TEST(CoreStart, PlantsModulesRegistersScriptsAndListsWhatDoesNotCompile) {
    const Install install{
        {"scripts/StarterScript.lua", "print(require(game.CoreGui.ZiduvoGui.Modules.Deep['A.client']))"},
        {"scripts/LoadingScript.lua", "print(script:GetFullName())"},
        {"scripts/Modules/Deep/A.client.lua", "return 'planted'"},
        {"scripts/Modules2.lua", "return"},
        {"scripts/Inner/Broken.lua", "return return"},
        {"scripts/Inner/Latin.lua", "-- \xE9"},
    };
    const auto runtime = script::runtime::Runtime::create();
    const Started started = start_with(runtime, install.content(), Set::Y2016).value();
    EXPECT_EQ(started.registered, 2u);
    EXPECT_EQ(started.modules, 1u);
    EXPECT_THAT(started.problems, ElementsAre(Field(&Problem::name, "Inner/Broken"),
                                              Problem{"Inner/Latin", "could not be read"}));

    const Game game(install.folder());
    // The starter has printed before the test runs a frame, while LoadingScript prints only once
    // frames run.
    EXPECT_THAT(game.output(), ElementsAre("planted"));
    game.run_frames();
    EXPECT_THAT(game.output(), ElementsAre("planted", testing::EndsWith("CoreGui.LoadingScript")));
    EXPECT_EQ(game.eval("return game.ZiduvoReplicatedStorage.GetServerVersion:InvokeServer()"), "0");
}

TEST(CoreStart, CompletesATreeWithoutDoublingAnything) {
    const Install install{{"scripts/StarterScript.lua", ""}, {"scripts/LoadingScript.lua", ""}};
    dod::dom::Dom place;
    // The loaded place brings its own Workspace, which has to be taken over and not joined by a
    // second one.
    const dod::Id workspace = place.insert("Workspace"_name, "Workspace");
    const Game game(install.folder(), {}, {}, std::move(place));
    EXPECT_EQ(service(game.dom(), "Workspace"_name), workspace);

    const std::size_t size = game.dom().size();
    // Starting again on the same runtime leaves the two CoreScripts at two and adds exactly one
    // instance to the whole tree.
    EXPECT_TRUE(start_with(game.core.runtime, install.content(), Set::Y2016));
    EXPECT_EQ(game.dom().of_class("CoreScript"_name).size(), 2u);
    EXPECT_EQ(game.dom().size(), size + 1);
}

TEST(CoreStart, FailsWithoutAStarterThatRuns) {
    // Nothing is written under scripts2020, so the 2020 set finds no starter at all, while the
    // 2016 one finds a starter that raises an error.
    const Install install{{"scripts/StarterScript.lua", "error('stop')"}};
    const auto failure = [&](Set set) {
        return start_with(script::runtime::Runtime::create(), install.content(), set).error().text;
    };
    EXPECT_THAT(failure(Set::Y2016), HasSubstr("stop"));
    EXPECT_EQ(failure(Set::Y2020), "StarterScript is missing");
}

TEST(CoreStart, The2020SetBringsPackagesChatAndAnEarlyPlayer) {
    const Install install{
        {"scripts/StarterScript.lua", ""},
        {"scripts2020/StarterScript.lua", ""},
        {"LuaPackages/Kit.lua", "return 'kit'"},
        {"scripts2020/Modules/Server/ClientChat/DefaultClientChatModules/Settings.lua", "return 'settings'"},
        {"scripts2020/Modules/Server/ClientChat/Parts/Bar.lua", "return 'bar'"},
        {"scripts2020/Modules/Server/ClientChat/ChatScript.lua",
         "print(require(game.CorePackages.Kit) .. require(game.Chat.ClientChatModules.Settings)"
         " .. require(script.Parts.Bar) .. #script:GetChildren() .. game.Players.LocalPlayer.UserId)"},
    };
    const std::vector<std::string> arguments{"--placeId", "5", "--userId", "7"};
    const Game game(install.folder(), Set::Y2020, arguments);
    game.run_frames();
    // Reads as "kit", "settings" and "bar", then 1 for the script's children and 7 for the user
    // id. The one child is Parts, as the default modules are found under Chat instead. The id is
    // there without a join, so the player was made from the arguments during the start.
    EXPECT_THAT(game.output(), ElementsAre("kitsettingsbar17"));

    // With the same arguments the 2016 set makes no early player and has no CorePackages; the
    // missing child comes back from `eval` as an empty string.
    const Game older(install.folder(), Set::Y2016, arguments);
    EXPECT_FALSE(older.runtime().local_player());
    EXPECT_EQ(older.eval("return game:FindFirstChild('CorePackages')"), "");
}

/// Tries the site and the microphone, and prints who tried and what came of each.
constexpr std::string_view kTry = R"(
    local function try(who)
        local voice = game:GetService("VoiceChatService")
        local got = pcall(function() game:HttpGet("https://www.tarnel.invalid/" .. who) end)
        local posted = pcall(game.HttpPost, game, "https://www.tarnel.invalid/" .. who, "")
        local unmuted = pcall(function() voice:VoiceChatSetMuteState(7, false) end)
        print(`{who} {got} {posted} {unmuted}`)
    end
)";

// Runs the same three attempts from every place a loaded script can be in: plain, as a module,
// below the client's module, as a callback, under a core script's name, and in a character. Each
// line holds the results of the get, the post and the unmute, in that order.
TEST(CoreStart, AServersScriptCanNeitherCallTheSiteNorUnmuteTheMicrophone) {
    const std::string tries(kTry);
    const Install install{
        {"scripts/StarterScript.lua", ""},
        {"scripts/Modules/Own.lua", tries + "return { try = try, call = function(f, ...) f(...) end }"},
    };

    // A place that was loaded first can put its module where the client's will be planted.
    dod::dom::Dom place;
    const dod::Id gui = child(place, service(place, "CoreGui"_name), "ScreenGui"_name, "ZiduvoGui");
    const dod::Id modules = child(place, gui, "Folder"_name, "Modules");
    // The planted module takes over this instance: `require(own).call` works on it although its
    // source here is empty, and `own.Below` is still found under it. Below gains no rights from
    // its parent.
    const dod::Id squatter = add_script(place, modules, "Own", "", "ModuleScript"_name);
    add_script(place, squatter, "Below", tries + "try('below') return true", "ModuleScript"_name);

    Game game(install.folder(), {}, {}, std::move(place));
    dod::dom::Dom& dom = game.dom();
    const dod::Id player = join_player(game.core.context(), "Ada", 7);
    const dod::Id workspace = service(dom, "Workspace"_name);
    const std::string own = tries + "local own = game.CoreGui.ZiduvoGui.Modules.Own\n";
    add_script(dom, workspace, "Module", tries + "try('module') return true", "ModuleScript"_name);
    add_script(dom, workspace, "Plain", own + "try('plain') require(workspace.Module) require(own.Below)");
    add_script(dom, workspace, "Callback", own + "require(own).call(try, 'callback')");
    // Neither the name StarterScript nor a place in CoreGui gives a script the client's rights.
    add_script(dom, service(dom, "CoreGui"_name), "StarterScript", tries + "try('renamed')");
    const dod::Id character = dom.insert("Model"_name, "Ada", player);
    add_script(dom, character, "Animate", tries + "try('character')", "Script"_name);

    EXPECT_THAT(placecontent::run_local_scripts(game.core.vm).problems, IsEmpty());
    EXPECT_THAT(start_character_scripts(game.core.vm, character), IsEmpty());
    game.run_frames(5);
    EXPECT_THAT(game.output(),
                testing::UnorderedElementsAre("plain false false false", "module false false false",
                                              "below false false false", "callback false false false",
                                              "renamed false false false", "character false false false"));
    // A request that failed on the way would also print false. The empty lists show that the calls
    // were refused before they reached the host.
    EXPECT_THAT(game.host->requests(), IsEmpty());
    EXPECT_THAT(game.host->mutes(), IsEmpty());

    // The counter-check: the same function in the client's own module succeeds three times, so the
    // refusals above come from who was asking.
    game.eval("require(game.CoreGui.ZiduvoGui.Modules.Own).try('client')");
    EXPECT_EQ(game.output().back(), "client true true true");
    EXPECT_THAT(game.host->mutes(), ElementsAre(std::pair<std::int64_t, bool>(7, false)));
}

}  // namespace
}  // namespace client::coregui
