/*
 * Steps particle emitters over a small object tree and checks the sprites that come out: when they
 * are born, how they move, fade and die, and which emitters count. The fixture holds one tree, one
 * Emitters and one sprite list, so successive runs within a test carry on from the same particles.
 * Expected values are worked out by hand from a repeatable series of random draws, which makes the
 * order of those draws part of what is checked.
 */
#include "client/frame/puffs.h"

#include <cmath>

#include <gtest/gtest.h>

#include "support/gui_tree.h"

namespace client::puffs {
namespace {

using dod::types::CFrame;
using dod::types::Color3;
using dod::types::Vector3;
using render::scene::SpriteKind;

class Particles : public testing::Test {
protected:
    void run(int frames, float dt) {
        while (frames-- > 0) emitters.step(tree.dom, sprites, dt);
    }

    support::GuiTree tree;
    // Initialised after tree, which it is added to; its position is the origin that the flame is
    // measured from.
    const dod::Id part = tree.add("WedgePart", std::nullopt, {{"CFrame", CFrame{{10, 20, 30}}}});
    Emitters emitters;
    std::vector<render::scene::Sprite> sprites;
};

TEST_F(Particles, SmokeCarriesItsFractionOverAndFadesInAndOut) {
    const dod::Id smoke = tree.add("Smoke", part, {{"Opacity", 2}, {"Color", Color3{1, 0.5f, 0}}});
    // Eight frames are not yet enough for one puff and the ninth is, so the fraction of a puff
    // left by a frame has to be kept for the next.
    run(8, 1.0f / 60);
    EXPECT_TRUE(sprites.empty());
    run(1, 1.0f / 60);
    ASSERT_EQ(sprites.size(), 1);
    // Disabling stops new puffs but lets the living one run its course, so sprites[0] stays the
    // same puff below.
    tree.set(smoke, {{"Enabled", false}});

    // A quarter of the way up and halfway down, and a long frame counts as a tenth of a second.
    run(44, 1.0f / 60);
    EXPECT_NEAR(sprites[0].colour.a, 0.5f, 1e-4);
    EXPECT_NEAR(sprites[0].size, 2.5f, 1e-4);
    // The puff was 45 / 60 = 0.75 s old; 25 frames counted as 0.1 s bring it to 3.25 s. With a
    // life of 5 s and full strength at 0.3 of it, both ages give one half: 0.15 / 0.3 and (1 -
    // 0.65) / 0.7. The opacity of 2 therefore acts as 1.
    run(25, 3);
    EXPECT_NEAR(sprites[0].colour.a, 0.5f, 1e-4);
    EXPECT_EQ(sprites[0].colour.g, 0.5f);
    // 3.25 + 1.8 = 5.05 s, just past the end of its life.
    run(18, 0.1f);
    EXPECT_TRUE(sprites.empty());
}

TEST_F(Particles, AFlameTakesItsSevenDrawsInOrder) {
    tree.add("Fire", tree.add("Model", part), {{"Size", 7}, {"Heat", 9.0}});
    run(1, 0.02f);
    // The draws are -0.527864, -0.442866, 0.639067, 0.335734, -0.231845, 0.243615 and -0.312548.
    ASSERT_EQ(sprites.size(), 1);
    const render::scene::Sprite& flame = sprites[0];
    // The first two draws tilt the rise of 4.69 a second sideways along x and z by up to 10
    // degrees, 0.17453292 in radians. The next three place the flame within 0.25 of the part's
    // centre, and the last two set its angle and its spin. Drawing in another order would change
    // these values.
    const float sideways = 4.69f * 0.17453292f * 0.02f;
    EXPECT_NEAR(flame.position.x, 10 + 0.25f * 0.639067f - sideways * 0.527864f, 1e-4);
    EXPECT_NEAR(flame.position.y, 20 + 0.25f * 0.335734f + 4.69f * 0.02f, 1e-4);
    EXPECT_NEAR(flame.position.z, 30 - 0.25f * 0.231845f - sideways * 0.442866f, 1e-4);
    EXPECT_NEAR(flame.angle, 3.141593f * 0.243615f - 1.7453293f * 0.312548f * 0.02f, 1e-4);
    EXPECT_NEAR(flame.size, 2.2f - 1.6f * 0.02f, 1e-5);
    const float age = 0.02f / 1.5f;
    // Red goes from 236 towards 139 over a life of 1.5 s, times 4, times the fade-in over the
    // first 0.3 of that life.
    EXPECT_NEAR(flame.colour.r, (236 - 97 * age) / 255 * 4 * age / 0.3f, 1e-4);
    EXPECT_EQ(flame.kind, SpriteKind::Fire);
}

TEST_F(Particles, OnlyEmittersInAPartWithAFinitePlaceCountInIdOrder) {
    tree.add("Fire", tree.add("Model", std::nullopt));
    // The inner part has no place of its own, and the search does not go on to the placed part
    // around it.
    tree.add("Fire", tree.add("Part", part));
    tree.add("Fire", tree.add("Part", part, {{"CFrame", CFrame{{NAN, 0, 0}}}}));
    tree.dom.destroy(tree.add("Fire", part));
    tree.add("Sparkles", tree.add("Part", part, {{"Position", Vector3{1, 2, 3}}}));
    tree.add("Smoke", part, {{"Size", INFINITY}, {"RiseVelocity", NAN}, {"Color", Color3{0, NAN, 0}}});

    const std::vector<Emitter> found = emitters_in(tree.dom);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].origin, (world::math::Vec3{1, 2, 3}));
    // Values that are not finite fall back one by one to a size of 1, a rise of 1 and white.
    EXPECT_EQ(found[1].start_size, 1);
    EXPECT_EQ(found[1].rise, 1);
    EXPECT_EQ(found[1].look.start_colour, world::math::Vec3::splat(1));
}

TEST_F(Particles, ADeepChainOfFiresIsCheapAndCapped) {
    dod::Id parent = part;
    // The nearest part lies ever further up the chain, so climbing anew from each fire would take
    // about 100,000 squared / 2 = 5 billion steps.
    for (int depth = 0; depth < 100'000; ++depth) parent = tree.dom.insert("Fire"_name, "Fire", parent);
    run(2, 0.1f);
    EXPECT_EQ(emitters.count(), kMostParticles);
}

}  // namespace
}  // namespace client::puffs
