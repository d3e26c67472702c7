#include <gtest/gtest.h>

#include "script/character/animation.h"
#include "script/character/model.h"
#include "script/character/rig.h"
#include "script/character/spawn.h"
#include "script/core/runtime.h"
#include "script/core/tree.h"
#include "support/folders.h"

namespace script {
namespace {

TEST(StockCharacter, SpawnsWithItsScriptAndWalksWithOppositeLimbsAhead) {
    for (const bool r15 : {false, true}) {
        const auto runtime = runtime::Runtime::create();
        dod::dom::Dom& dom = runtime->dom();
        const dod::Id player = dom.insert("Player"_name, "Ada", tree::service_by_class(dom, "Players"_name));
        const auto fonts = character::fonts_root(support::bin_folder());
        const dod::Id model = character::load(*runtime, fonts, player, {.r15 = r15}).value();
        const dod::Id humanoid = dom.find_child(model, "Humanoid").value();
        EXPECT_TRUE(dom.find_child(model, "Animate"));
        EXPECT_EQ(dom.of_class("Motor6D"_name).size(), 6u);

        const dod::Id walk = dom.insert("Animation"_name, "Walk");
        dom.set(walk, "AnimationId"_name, "dozividuru://2");
        animation::play(*runtime, animation::load(dom, humanoid, walk), {}, animation::Cause::Script);
        animation::step(dom, humanoid, 0.1f);
        EXPECT_EQ(
            animation::pose_from_tracks(dom, model, humanoid, support::bin_folder() / "content/animations"),
            6u);
        EXPECT_EQ(rig::pose_every_rig(dom), 6u);

        const auto ahead = [&](std::string_view part) {
            return -tree::placement(dom.get(dom.find_child(model, part).value())).value().position.z;
        };
        const float stride = ahead("Right Leg") - ahead("Left Leg");
        EXPECT_GT(stride * (ahead("Left Arm") - ahead("Right Arm")), 0.1f);
    }
}

}  // namespace
}  // namespace script
