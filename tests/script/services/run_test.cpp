#include <gmock/gmock.h>

#include "script/core/loaded.h"
#include "support/script_place.h"

namespace script {
namespace {

using support::ScriptPlace;
using testing::HasSubstr;

TEST(RunMethods, StartACoreScriptAtTheNextStep) {
    const ScriptPlace place;
    place.runtime->add_script("Topbar", compile("workspace.Started = script:GetFullName()").value());
    const std::size_t size = place.dom().size();
    EXPECT_THAT(place.eval("game:AddCoreScriptLocal('topbar')"), HasSubstr("topbar is not a core script"));
    EXPECT_EQ(place.dom().size(), size);

    EXPECT_EQ(place.eval("game:AddCoreScriptLocal('Topbar', workspace) return workspace.Started"), "");
    place.run_frames();
    EXPECT_EQ(place.eval("return workspace.Started"), "game.Workspace.Topbar");
}

TEST(RunMethods, AskTheHostForAStatisticByItsPath) {
    const ScriptPlace place;
    place.host->with_stat("Workspace.FPS", 60).with_stat("game.Workspace", 7);
    EXPECT_EQ(place.eval("return `{stats().Workspace.FPS:GetValue()} {workspace:GetValue()}`"), "60 7");
}

TEST(RunMethods, TellAServerStateThatItIsOneAndKeepItsClientsFromIt) {
    dod::dom::Dom tree;
    tree.insert("NetworkServer"_name, "NetworkServer");
    const ScriptPlace place(std::move(tree), vm::Role::Server);
    EXPECT_EQ(
        place.eval("local run = game:GetService('RunService') return `{run:IsServer()} {run:IsClient()}`"),
        "true false");
    EXPECT_THAT(place.eval("game.NetworkServer:GetClientCount()"),
                HasSubstr("GetClientCount (of NetworkServer) requires TarnelScriptSecurity"));
}

TEST(ClientCode, CannotBeTrickedIntoCallingTheSiteForAPlace) {
    const ScriptPlace place;
    ASSERT_EQ(place.eval(R"(
        function _G.walk(list) for _ in list do break end end
        function _G.fetch(url) game:HttpGet(url) end)",
                         Origin::Client),
              "");

    const auto outcome_with = [&](const std::string& find_method) {
        return place.eval("local method " + find_method + R"(
            _G.walk(setmetatable({ method, game, "https://x" }, { __iter = unpack })))",
                          Origin::Place);
    };
    EXPECT_THAT(outcome_with("method = game.HttpPost"), HasSubstr("requires TarnelScriptSecurity"));
    EXPECT_THAT(outcome_with("xpcall(_G.fetch, function() method = debug.info(3, 'f') end, 'ftp://x')"),
                HasSubstr("attempt to"));
    for (const host::Request& request : place.host->requests()) EXPECT_NE(request.url, "https://x");
}

TEST(LoadingMethods, FollowTheClientOnTheirOwnClassesOnly) {
    const ScriptPlace place;
    const auto answers = [&] {
        return place.eval(
            R"(return `{game:IsLoaded()} {game:GetService("ReplicatedFirst"):IsFinishedReplicating()}`
            .. `, {workspace:IsLoaded()} {game:IsFinishedReplicating()}`)");
    };
    EXPECT_EQ(answers(), "false false, false false");
    loaded::set_loaded(place.context(), *place.runtime);
    EXPECT_EQ(answers(), "true false, false false");
    loaded::finish_replicating(place.context(), *place.runtime);
    EXPECT_EQ(answers(), "true true, false false");
}

}  // namespace
}  // namespace script
