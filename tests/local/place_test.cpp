/*
 * Walks a character through the space that the client builds from the place, then checks that the
 * place's scenes, scripts, screens and sounds can be used. Tour holds the space and the character:
 * walk_to steers and steps the character frame by frame, and feet tells what height it ended on.
 * The walking tests therefore depend on the collision of the real parts and not on drawn meshes.
 * The Place tests read the same place's content file and resolve its assets from the content
 * folder beside the binaries.
 */
#include "local/place/place.h"

#include "client/link/scenes.h"
#include "dod/place_file.h"
#include "local/figure.h"
#include "local/place/valley.h"
#include "local/place/village.h"
#include "render/gui/layout.h"
#include "script/vm/compile.h"
#include "support/folders.h"
#include "world/humanoid.h"

namespace local {
namespace {

constexpr float kFrame = 1.0f / 60;

// A character in the space that a client makes of the place.
class Tour : public testing::Test {
protected:
    // False when it gets stuck on the way.
    bool walk_to(Vec3 goal) {
        // Gives up after 1200 frames, which is 20 seconds of walking. The character heads straight
        // for the goal with no path finding, so callers name the corners on the way.
        for (int frame = 0; frame < 60 * 20; ++frame) {
            // The height of the goal does not count, which is why most callers leave it at 0.
            hero_.move_direction = (goal - hero_.position).horizontal();
            if (hero_.move_direction.length() < 0.5f) break;
            hero_.step(space_, kFrame);
        }
        // Clears the direction, so that the character stands still in later steps, and judges by
        // its last value. After a timeout that value dates from before the last step.
        return std::exchange(hero_.move_direction, {}).length() < 0.5f;
    }

    float feet() const { return hero_.position.y - hero_.hip_height; }

    // GoogleTest builds a new fixture for each test, so a lift moved in one test is back in place
    // for the next.
    world::space::Space space_ = client::connection::space_of(the_place().world.parts);
    world::humanoid::Humanoid hero_{.position = village::kSpawn};
};

TEST_F(Tour, TheJettyAndThePavilionAreReachedWithoutAJump) {
    ASSERT_TRUE(walk_to({0, 0, -72}));
    EXPECT_NEAR(feet(), 0.3f, 0.2f);
    // The && ends the walk at the first leg that fails.
    ASSERT_TRUE(walk_to({0, 0, -15}) && walk_to({-17, 0, -17}) && walk_to({-29, 0, -43}));
    EXPECT_NEAR(feet(), 4, 0.2f);
}

TEST_F(Tour, TheLiftCarriesACharacterToTheLookout) {
    ASSERT_TRUE(walk_to({18, 0, -18}) && walk_to(village::kLiftFoot));
    // This is a copy: moving it changes nothing in the space until replace puts it back.
    world::part::Part lift = *space_.get(the_place().lift.id);
    const float down = lift.position.y;
    for (float seconds = 0; seconds < 9; seconds += kFrame) {
        // The lift moves before the character steps, so each step already meets the platform at
        // its new height. lift_height is an offset from the starting height, not a position.
        lift.position.y = down + village::lift_height(seconds);
        space_.replace(lift);
        hero_.step(space_, kFrame);
    }
    // Walking off sideways shows that the lift stopped level with the lookout; the feet must then
    // be a full kLiftRise above the foot of the lift.
    ASSERT_TRUE(walk_to(village::kLiftFoot - Vec3{0, 0, 9}));
    EXPECT_NEAR(feet(), village::kLiftFoot.y + village::kLiftRise, 0.2f);
}

TEST_F(Tour, TheLakeCanBeWadedAndTheValleyNotLeft) {
    ASSERT_TRUE(walk_to({0, 0, -30}) && walk_to({12, 0, -36}) && walk_to({8, 0, -100}));
    // The feet rest on the ground under the water, not on its surface.
    EXPECT_NEAR(feet(), valley::ground_at(8, -100).y, 0.2f);
    ASSERT_TRUE(walk_to({12, 0, -36}));
    // Steps of 33 degrees give 11 directions, from 0 to 330.
    for (float degrees = 0; degrees < 360; degrees += 33) {
        const Vec3 outward = Basis::from_yaw(degrees).column(0);
        const Vec3 start = valley::kMiddle + outward * 100;
        // A new character for each direction, so no speed carries over. It starts 4 above the
        // ground, 100 out from the middle.
        hero_ = {.move_direction = outward, .position = valley::ground_at(start.x, start.z) + Vec3{0, 4, 0}};
        for (int frame = 0; frame < 180; ++frame) {
            // Three seconds of pushing outward with jump held, to try to get over the edge.
            hero_.jump = true;
            hero_.step(space_, kFrame);
        }
        EXPECT_LT((hero_.position - valley::kMiddle).horizontal().length(), valley::kRadius + 1) << degrees;
        EXPECT_GT(feet(), valley::ground_at(hero_.position.x, hero_.position.z).y - 1) << degrees;
    }
}

TEST(Place, DrawsWithTheContentFolder) {
    using namespace client::connection;
    const render::content::Resolver resolver(std::nullopt, support::bin_folder() / "content");
    const auto terrain = terrain_scene(the_place().terrain, &resolver);
    EXPECT_TRUE(
        std::ranges::count(terrain.meshes, render::parts::Coat::Water, &render::parts::MeshDraw::coat));

    // One part of its own goes in before the figure, so mesh 0 is this part and the other six come
    // from the figure.
    std::vector<net::packet::Part> parts{{9, {.size = {1.5f, 1.45f, 1.45f}, .kind = 4}}};
    Figure(1).add_to(parts);
    const auto drawn = world_to_scene_dressed(parts, {}, {}, &resolver).scene;
    ASSERT_EQ(drawn.meshes.size(), 7u);
    // Half of the size on each axis, as in 1.5 / 2 = 0.75, because the mesh is centred on its
    // origin.
    EXPECT_THAT(drawn.meshes[0].mesh->max(),
                testing::Pointwise(testing::FloatNear(1e-3f), {0.75f, 0.725f, 0.725f}));
    EXPECT_TRUE(drawn.meshes[1].texture) << "the face";
    for (const auto& draw : drawn.meshes) {
        for (const int axis : {0, 1, 2}) EXPECT_NEAR(draw.mesh->min()[axis], -draw.mesh->max()[axis], 1e-3f);
    }

    const dod::dom::Dom content = dod::from_bytes(the_place().content.file).value();
    const auto& tour = content.get(content.find_class("LocalScript"_name).value());
    // The script is compiled but not run.
    EXPECT_TRUE(script::compile(tour.get("Source"_name)->characters().value()));
    EXPECT_EQ(render::gui::layout(content, content.find_class("ScreenGui"_name).value(), {800, 600}).size(),
              3u);
}

TEST(Place, LoopsSoundsOfTheContentFolderFromUnseenParts) {
    const dod::dom::Dom content = dod::from_bytes(the_place().content.file).value();
    const render::content::Resolver resolver(std::nullopt, support::bin_folder() / "content");
    // Without this, a place with no sounds would pass the loop below.
    ASSERT_GE(content.of_class("Sound"_name).size(), 2u);
    for (const dod::Id id : content.of_class("Sound"_name)) {
        const dod::dom::Instance& sound = content.get(id);
        SCOPED_TRACE(content.name(id));
        EXPECT_TRUE(resolver.read(sound.get("SoundId"_name)->characters().value()));
        // The fallbacks here and below are the opposite of what is expected, so a property that is
        // absent fails the test instead of passing by default.
        EXPECT_TRUE(sound.get_or("IsPlaying"_name, false));
        EXPECT_TRUE(sound.get_or("Looped"_name, false));
        const dod::dom::Instance& part = content.get(sound.parent.value());
        EXPECT_EQ(part.class_name, "Part"_name);
        EXPECT_EQ(part.get_or("Transparency"_name, 0.0f), 1);
        EXPECT_FALSE(part.get_or("CanCollide"_name, true));
    }
}

}  // namespace
}  // namespace local
