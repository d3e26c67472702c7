// The stock character's own scripts, as the local player's client runs them.
#include <utility>

#include <fmt/format.h>

#include "client/coregui/character.h"
#include "client/coregui/game.h"
#include "client/coregui/player_scripts.h"
#include "client/coregui/players.h"
#include "render/content/resolver.h"
#include "script/character/humanoid.h"
#include "world/humanoid_state.h"

namespace client::coregui {
namespace {

using world::humanoid::State;

class StockCharacter : public testing::Test {
protected:
    StockCharacter() {
        join_player(game.core.context(), "Ada", 7);
        character = place_character(game.runtime(), game.core.characters, {0, 3, 0}, 0).value();
        EXPECT_THAT(start_character_scripts(game.core.vm, character), testing::IsEmpty());
        humanoid = dom().find_child(character, "Humanoid").value();
        game.run_frames();
    }

    dod::dom::Dom& dom() const { return game.dom(); }

    /// Tells the scripts of the humanoid's state each frame, as the controller does.
    void keep(State state, float speed, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            script::character::moving(game.core.context(), std::to_underlying(state), speed);
            game.run_frames();
        }
    }

    /// The number of times that the Sound of that name, under the character's root, has started.
    int plays_of(std::string_view sound) const {
        return std::stoi(game.eval(fmt::format("return _G.plays['{}'] or 0", sound)));
    }

    fixture::Game game{support::bin_folder(), {}, {"--placeId", "5", "--userId", "7"}};
    dod::Id character{};
    dod::Id humanoid{};
};

TEST_F(StockCharacter, SoundsAStepForEachStrideAJumpAndALanding) {
    const dod::Id root = dom().find_child(character, "HumanoidRootPart").value();
    const render::content::Resolver resolver(std::nullopt, support::bin_folder() / "content");
    for (const char* name : {"Footstep", "Jumping", "Landing"}) {
        const auto sound = dom().find_child(root, name);
        ASSERT_TRUE(sound) << name;
        EXPECT_TRUE(resolver.read(script::tree::text_of(dom().get(*sound), "SoundId"_name).value())) << name;
    }
    EXPECT_EQ(game.eval(R"(
        _G.plays = {}
        for _, sound in game.Players.LocalPlayer.Character.HumanoidRootPart:GetChildren() do
            if sound:IsA("Sound") then
                sound.Played:Connect(function() _G.plays[sound.Name] = (_G.plays[sound.Name] or 0) + 1 end)
            end
        end
        return "")"),
              "");

    // A stride is 4.96 studs, and the first step comes after half of one. In two seconds at 16 studs a
    // second the feet go 2.48 + 32 studs, which is six strides; at 8, 2.48 + 16, which is three.
    keep(State::Running, 0, 30);
    EXPECT_EQ(plays_of("Footstep"), 0) << "standing still";
    keep(State::Running, 16, 120);
    EXPECT_EQ(plays_of("Footstep"), 6);
    keep(State::Running, 0, 1);
    keep(State::Running, 8, 120);
    EXPECT_EQ(plays_of("Footstep"), 9);

    keep(State::Jumping, 8, 1);
    keep(State::Freefall, 8, 60);
    EXPECT_EQ(plays_of("Jumping"), 1);
    EXPECT_EQ(plays_of("Landing"), 0);
    keep(State::Landed, 8, 2);
    EXPECT_EQ(plays_of("Landing"), 1);
    EXPECT_EQ(plays_of("Footstep"), 9) << "no step in the air, nor with the landing";
    EXPECT_THAT(game.errors(), testing::IsEmpty());
}

TEST_F(StockCharacter, GetsItsHealthBackAPointASecondWhileItLives) {
    const auto health = [&] { return script::tree::float_of(dom().get(humanoid), "Health"_name).value(); };
    const auto wound = [&](float to) { dom().set(humanoid, "Health"_name, to); };

    wound(50);
    game.run_frames(10 * 60);
    EXPECT_NEAR(health(), 60, 1);
    wound(99.5f);
    game.run_frames(3 * 60);
    EXPECT_EQ(health(), 100) << "never above MaxHealth";

    wound(0);
    game.run_frames(2 * 60);
    wound(20);
    game.run_frames(3 * 60);
    EXPECT_EQ(health(), 20) << "the dead get nothing back";
    EXPECT_THAT(game.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace client::coregui
