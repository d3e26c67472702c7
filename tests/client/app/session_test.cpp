/*
 * Feeds server messages to the App's session and checks what they do to the game tree, the drawn
 * scene, script events and the terminal. AppRig's receive hands over a single message, while the
 * test of a link's end gives the session a whole queue to show which message wins. The tests at
 * the end leave the App out: they read an avatar reply directly and run Appearances on a bare DOM.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/channel.h"
#include "client/link/appearances.h"
#include "dod/place_file.h"
#include "script/character/spawn.h"
#include "script/host/recorder.h"
#include "support/app_rig.h"
#include "support/hostile_place.h"
#include "support/streams.h"

namespace client::connection {
namespace {

namespace to_client = net::packet::to_client;
using support::AppRig;
using support::box;
using testing::HasSubstr;

// The second World lists only part 3, so part 2 goes, while part 3 keeps its instance and only
// moves to 8. A World after the first must not spawn the character again, hence the check that it
// still stands where the Teleport put it.
TEST(Session, AWorldSpawnsOnceAndALaterOneKeepsTheLightAndTheSurvivingParts) {
    AppRig rig;
    // Arrives before there is a world and has to last through both. The brightness of 9 is held at
    // 4.
    rig.receive(to_client::Lighting{.brightness = 9});
    rig.join({box(2, {9, 0, 0}, {1, 1, 1}), box(3, {7, 0, 0}, {1, 1, 1})});
    EXPECT_EQ(rig.eval("return game:IsLoaded()"), "true");
    rig.receive(to_client::BrickMoved{.id = 2, .shape = {.position = {5, 5, 5}}});
    EXPECT_EQ(rig.game().stage.scene.solids[0].position, (world::math::Vec3{5, 5, 5}));
    EXPECT_EQ(rig.game().stage.moving_parts(), 1);

    // Ids in the order in which the parts were sent, so parts[1] is part 3.
    const auto parts = rig.game().tree->of_class("Part"_name).to_vector();
    rig.receive(to_client::Teleport{.position = {4, 3, 4}});
    rig.receive(to_client::World{.parts = {box(3, {8, 0, 0}, {1, 1, 1})}});
    EXPECT_THAT(rig.game().tree->of_class("Part"_name).to_vector(), testing::ElementsAre(parts[1]));
    EXPECT_EQ(rig.eval("return workspace.Part.CFrame.X"), "8");
    EXPECT_EQ(rig.humanoid().position, (world::math::Vec3{4, 3, 4}));
    EXPECT_EQ(rig.game().stage.scene.lighting.brightness, 4);
}

// The content brings its own Workspace, which is merged into the one already there, so a Ref to it
// has to be redirected to the game's Workspace. The Folder has no such counterpart, yet its
// LocalScript still runs.
TEST(Session, ContentJoinsTheServicesThatAreThereAndItsRefsFollow) {
    dod::dom::Dom content;
    const dod::Id workspace = content.insert("Workspace"_name, "Workspace");
    content.set(content.insert("ObjectValue"_name, "Home", workspace), "Value"_name,
                dod::types::Ref{workspace});
    const dod::Id script =
        content.insert("LocalScript"_name, "Hello", content.insert("Folder"_name, "Extras"));
    content.set(script, "Source"_name, dod::types::ProtectedString("_G.ran = script:GetFullName()"));

    AppRig rig;
    rig.join();
    rig.receive(to_client::ClientContent{dod::to_xml_bytes(content)});
    EXPECT_EQ(rig.eval("return workspace.Home.Value == workspace"), "true");
    EXPECT_THAT(rig.eval("return _G.ran"), testing::EndsWith("Extras.Hello"));

    testing::internal::CaptureStderr();
    // Three bytes that are no place file are reported on stderr, and the session carries on.
    rig.receive(to_client::ClientContent{{1, 2, 3}});
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("place content: "));
}

TEST(Session, TheBrokenChunksOfAServersContentReachTheTerminalBlanked) {
    AppRig rig;
    rig.join();
    const std::string shown =
        support::captured(stderr, [&] { rig.receive(to_client::ClientContent{support::hostile_place()}); });
    // Compares everything written to stderr, so an extra warning fails as well as a missing one.
    EXPECT_EQ(shown, support::kHostilePlaceWarnings);
}

TEST(Session, OtherPlayersComeMoveSpeakAndGo) {
    AppRig rig;
    rig.join();
    rig.eval(R"(_G.heard = {}
        game.Players.PlayerAdded:Connect(function(player)
            table.insert(_G.heard, player.Name)
            player.CharacterAdded:Connect(function() table.insert(_G.heard, "spawned") end)
            player.Chatted:Connect(function(line) table.insert(_G.heard, line) end)
        end))");
    // A repeated join and the local player's own id add nobody, so "Bo" is heard just once.
    for (const std::uint32_t id : {7u, 7u, AppRig::kUserId}) rig.receive(to_client::PlayerJoined{id, "Bo"});
    // Player 8 never joined and the last entry is the local player. The session counts 7 and 8 as
    // others, but 8 gets no object in Players, as the count after Bo leaves shows.
    rig.receive(
        to_client::Players{.players = {{.user_id = 7, .position = {5, 3, 0}, .health = 40, .max_health = 80},
                                       {.user_id = 8},
                                       {.user_id = AppRig::kUserId}}});
    rig.run_frames();
    testing::internal::CaptureStdout();
    // The terminal gets a space for the escape character and for the newline, while scripts hear
    // the line unchanged.
    rig.receive(to_client::Chat{.speaker = "Bo", .text = "hi\x1b[2J\n"});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[chat] Bo: hi [2J \n");
    rig.run_frames();
    EXPECT_EQ(rig.eval("return table.concat(_G.heard, ' ')"), "Bo spawned hi\x1b[2J\n");
    EXPECT_EQ(
        rig.eval("local bo = game.Players.Bo.Character return bo.Head.CFrame.X .. ' ' .. bo.Humanoid.Health"),
        "5 40");
    EXPECT_EQ(rig.app->session().other_players(), 2);

    // Playing, stopping and playing again reuses one track; a second one would make the count
    // below 2.
    for (const bool playing : {true, false, true}) {
        rig.receive(to_client::Animation{.user_id = 7, .animation_id = "wave", .playing = playing});
    }
    EXPECT_EQ(rig.eval("return #game.Players.Bo.Character.Humanoid.TarnelTracks:GetChildren()"), "1");
    rig.receive(to_client::Animation{.user_id = AppRig::kUserId, .animation_id = "wave", .playing = true});
    EXPECT_THAT(rig.game().core->runtime->take_animated(), testing::IsEmpty()) << "no echo to the server";

    rig.receive(to_client::PlayerLeft{7});
    EXPECT_EQ(rig.eval("return #game.Players:GetPlayers() .. tostring(workspace:FindFirstChild('Bo'))"),
              "1nil");
    // The server may name the local player here. Nothing is expected afterwards except that the
    // frames still run.
    rig.receive(to_client::PlayerLeft{AppRig::kUserId});
    rig.run_frames(3);
}

TEST(Session, TheEndOfALinkIsShownAndAKickOutranksIt) {
    const message::Dropped dropped{"the link closed"};
    // Each call gets a new rig, so no reason carries over, and the whole queue goes through a
    // single apply in the order of the arguments.
    const auto shown_after = [](auto... messages) {
        AppRig rig;
        std::deque<FromServer> queue;
        (queue.emplace_back(messages), ...);
        rig.app->session().apply(std::move(queue));
        return rig.game().shown_reason;
    };
    EXPECT_EQ(shown_after(dropped), "Lost the connection to the game server. the link closed");
    // The Dropped that follows a rejection or a kick must not replace the more telling reason.
    EXPECT_EQ(shown_after(message::Rejected{"full"}, dropped), "full");
    EXPECT_EQ(shown_after(message::Kicked{"Rude", 267}, dropped), "Rude (Error Code: 267)");
}

TEST(Session, AServerCannotMakeTheFrameWaitForTheAvatarTwice) {
    AppRig rig;
    const auto site = std::make_shared<script::host::Recorder>();
    site->with_reply("avatar-fetch", R"({"resolvedAvatarType":"R15"})");
    // Has to be in place before the first Connected, which is what sets off the fetch. The next
    // two must find the avatar already asked for, so just one URL is recorded.
    rig.game().core->runtime->set_host(site);
    for (int welcome = 0; welcome < 3; ++welcome) rig.receive(to_client::Connected{});
    EXPECT_THAT(site->urls(), testing::ElementsAre(HasSubstr("avatar-fetch?userId=1")));
    EXPECT_TRUE(script::character::wants_r15(*rig.game().tree));
}

// The answer is true for R15, false for another rig and nullopt when none can be read. Spaces
// around the colon are allowed, and an "R6" under another key does not count.
TEST(Session, ReadsTheRigOutOfAnAvatar) {
    EXPECT_EQ(asks_for_r15(R"({"a":"R6","resolvedAvatarType" :  "R15"})"), true);
    EXPECT_EQ(asks_for_r15(R"({"resolvedAvatarType":R6})"), false);
    // In turn: the key is absent, the text ends inside the value, and the value is in lower case.
    for (const char* other :
         {R"({"x":"R15"})", R"("resolvedAvatarType":")", R"("resolvedAvatarType":"r15")"}) {
        EXPECT_EQ(asks_for_r15(other), std::nullopt) << other;
    }
}

TEST(Appearances, PaintsOnArrivalAndAsksOnlyTheSite) {
    dod::dom::Dom dom;
    const dod::Id player = dom.insert("Player"_name, "Bo");
    const dod::Id character = dom.insert("Model"_name, "Bo");
    const dod::Id head = dom.insert("Part"_name, "Head", character);
    dom.set(player, "CharacterAppearance"_name, "somewhere");

    // Declared before `appearances`, whose fetch holds it by reference, so it is destroyed later.
    base::Channel<std::string> site;
    Appearances appearances([&](std::string_view, std::stop_token) { return site.receive().value(); });
    appearances.order(dom, player, character);
    // The fetch is still waiting on the channel. This deliver has to return without waiting for it
    // and leave the head unpainted.
    appearances.deliver(dom);
    EXPECT_TRUE(dom.get(head).properties.empty());
    // Lets the fetch finish. Its result arrives at some later moment, so deliver is called until
    // the head has a property.
    site.send(R"({"bodyColors":{"headColorId":24}})");
    while (dom.get(head).properties.empty()) appearances.deliver(dom);

    EXPECT_FALSE(Appearances::from_the_site("http://127.0.0.1:1/", {}));
}

}  // namespace
}  // namespace client::connection
