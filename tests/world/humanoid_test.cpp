/*
 * Plays short scenes with a simulated character and checks where it ends up and which state
 * changes it queues. Most tests start from a fixture that has already let the character settle on
 * a floor; they set its inputs, play some time in fixed substeps of 1/240 second and compare the
 * drained queue with the expected states. The later tests need no floor fixture: they check how
 * frame times are cut into substeps, that runs repeat exactly, and the helpers for damage, ladders
 * and turning.
 */
#include "world/humanoid.h"

#include "base/fatal.h"
#include "world/fixtures.h"

namespace world::humanoid {
namespace {

using enum State;
using math::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

/// A humanoid who stands at the origin, on a plate that reaches 20 studs each way.
struct Story : testing::Test {
    // Settles the hero on the floor and throws away the changes of state on the way, so that a
    // test sees only its own.
    Story() { play(0.5f); }

    /// Lets time pass and returns the changes of state.
    std::vector<State> play(float seconds) {
        // Rounds to whole substeps, so 11 * kSubstep gives 11 steps despite float error, and 0.265
        // seconds, or 63.6 substeps, gives 64.
        for (long left = std::lround(seconds * 240); left > 0; --left) hero.step(space, kSubstep);
        // Empties the queue as it returns it, so each call reports only what happened since the
        // last one.
        return std::exchange(hero.pending, {});
    }

    // The floor is part 1 and its top lies at y = 0, so a hero with the usual hip height stands at
    // y = 3.
    space::Space space = space_of({block({0, -1, 0}, {40, 2, 40})});
    Humanoid hero;
};

TEST_F(Story, LandsAndIsRunningATwentiethOfASecondLater) {
    hero = {};
    EXPECT_THAT(play(kSubstep), ElementsAre(Landed));
    // A jump asked for while Landed neither happens at once nor waits for Running: no Jumping
    // shows up in the five seconds below.
    hero.jump = true;
    EXPECT_THAT(play(11 * kSubstep), IsEmpty());
    // Running comes 12 substeps after Landed, which is 1/20 second; the window of two substeps
    // leaves room for rounding.
    EXPECT_THAT(play(2 * kSubstep), ElementsAre(Running));
    EXPECT_THAT(play(5), IsEmpty());
    EXPECT_THAT(hero.position, is_near({0, 3, 0}, 0.02f));
    EXPECT_EQ(hero.floor_part, 1u);
}

TEST_F(Story, WalksAtItsSpeedAndTurnsToWhereItGoes) {
    // The height of 99 must not count. The rest points along (0.6, 0, 0.8), and at 16 studs per
    // second that gives 9.6 and 12.8.
    hero.move_direction = {30, 99, 40};
    play(1);
    EXPECT_THAT(hero.velocity.horizontal(), is_near({9.6f, 0, 12.8f}, 0.01f));
    EXPECT_THAT(-hero.rotation.column(2), is_near({0.6f, 0, 0.8f}));
    EXPECT_EQ(hero.turn_speed, 0);
}

TEST_F(Story, GathersSpeedByTheFrictionOfItsFloor) {
    // 500 studs per second squared times the friction, or its square on a slippery floor; 143 in the air.
    for (const auto [friction, height, speed] :
         {std::array{0.3f, 3.0f, 7.5f}, {0.5f, 3, 12.5f}, {0.2f, 3, 1}, {0.5f, 50, 7.15f}}) {
        // Over 0.05 seconds, friction 0.3 gives 500 * 0.3 * 0.05 = 7.5, while the slippery 0.2
        // gives 500 * 0.04 * 0.05 = 1. The hero at height 50 gets 143 * 0.05 = 7.15 whatever the
        // floor is like.
        space.replace({.id = 1, .position = {0, -1, 0}, .size = {40, 2, 40}, .friction = friction});
        hero = {.move_direction = {1, 0, 0}, .position = {0, height, 0}};
        play(0.05f);
        EXPECT_NEAR(hero.velocity.x, speed, 0.01f);
    }
}

TEST_F(Story, FacesAtOnceWhenLockedAndNeverWithoutAutoRotate) {
    hero.facing = -90;
    hero.auto_rotate = false;
    play(0.1f);
    EXPECT_EQ(hero.rotation.yaw(), 0);
    hero.auto_rotate = true;
    play(kSubstep);
    // Three degrees in a substep are 720 degrees per second, or 12.566 radians per second, the
    // unit of `turn_speed`.
    EXPECT_NEAR(hero.rotation.yaw(), -3, 1e-3f);
    EXPECT_NEAR(hero.turn_speed, -12.566f, 1e-3f);
    hero.face_locked = true;
    // Walking toward +z would turn an unlocked hero away from -90, so this shows that the locked
    // facing wins over the direction of the walk.
    hero.move_direction = {0, 0, 1};
    play(kSubstep);
    EXPECT_NEAR(hero.rotation.yaw(), -90, 1e-3f);
    EXPECT_EQ(hero.turn_speed, 0);
}

TEST_F(Story, JumpsOnceHoweverItIsAskedInTheAir) {
    hero.jump = true;
    EXPECT_THAT(play(kSubstep), ElementsAre(Jumping));
    // Taking off uses up the request; otherwise the hero would jump again after landing.
    EXPECT_FALSE(hero.jump);
    EXPECT_THAT(play(0.265f), ElementsAre(Freefall));
    // 0.7 studs while it gathers 50 studs per second, and 50 * 50 / (2 * 196.2) afterwards.
    EXPECT_NEAR(hero.position.y, 3 + 0.7f + 6.37f, 0.05f);
    // A request made in the air is dropped and not saved, so landing leads to Running without
    // another Jumping.
    hero.jump = true;
    EXPECT_THAT(play(2), ElementsAre(Landed, Running));
    EXPECT_NEAR(hero.position.y, 3, 0.02f);

    // Without jump power the request must not even change the state.
    hero.jump_power = 0;
    hero.jump = true;
    EXPECT_THAT(play(1), IsEmpty());
}

TEST_F(Story, WalksOffAnEdgeAndLandsBelow) {
    const auto lower = space.insert(block({60, -21, 0}, {80, 2, 40}));
    hero.move_direction = {1, 0, 0};
    while (hero.floor) ASSERT_THAT(play(kSubstep), IsEmpty());
    // The floor ends at x = 20 but still carries the hero until its centre is about 1 stud beyond
    // the edge.
    EXPECT_NEAR(hero.position.x, 21, 0.15f);
    // Losing the floor does not mean Freefall at once: the state holds for 28 substeps and changes
    // within the next two, after about 1/8 second.
    EXPECT_THAT(play(28 * kSubstep), IsEmpty());
    EXPECT_THAT(play(2 * kSubstep), ElementsAre(Freefall));
    EXPECT_THAT(play(1), ElementsAre(Landed, Running));
    EXPECT_NEAR(hero.position.y, -17, 0.02f);
    EXPECT_EQ(hero.floor_part, lower);
}

TEST_F(Story, StepsUpAKerb) {
    // The kerb begins at x = 5 and is 0.4 high. The hero must rise from 3 to 3.4 without slowing
    // much or leaving Running.
    space.insert(block({10, 0.2f, 0}, {10, 0.4f, 40}));
    hero.move_direction = {1, 0, 0};
    EXPECT_THAT(play(0.7f), IsEmpty());
    EXPECT_GT(hero.position.x, 9);
    EXPECT_NEAR(hero.position.y, 3.4f, 0.02f);
}

TEST_F(Story, SlidesAlongAWallThatItWalksInto) {
    // The near face is at z = -5 and the hero stops 1 stud before it. Only the part of the walk
    // that goes into the wall is lost: of 16 studs per second, 9.6 along x remain.
    space.insert(block({0, 5, -6}, {40, 10, 2}));
    hero.face_locked = true;
    hero.move_direction = {3, 0, -4};
    EXPECT_THAT(play(1), IsEmpty());
    EXPECT_NEAR(hero.position.z, -4, 0.01f);
    EXPECT_NEAR(hero.velocity.z, 0, 0.01f);
    EXPECT_NEAR(hero.velocity.x, 9.6f, 0.1f);
}

TEST_F(Story, StaysOnTheGroundAtAWallThatTheCornersOfItsFootprintReach) {
    for (const float yaw : {60.0f, 90.0f, 120.0f}) {
        const math::Basis turn = math::Basis::from_yaw(yaw);
        // The wall stands across the walk with its near face 5 studs away and reaches 40 studs up
        // and down. The hero turns as it walks, so the corners of its footprint swing into the
        // wall; they must not take it for a floor and lift or drop the hero.
        space.insert({.id = 2, .position = turn.column(2) * -6, .rotation = turn, .size = {40, 80, 2}});
        hero = {.move_direction = -turn.column(2)};
        play(2);
        EXPECT_THAT(hero.position, is_near(turn.column(2) * -4 + Vec3{0, 3, 0}, 0.05f)) << yaw;
    }
}

TEST_F(Story, BacksIntoAWallAndClimbsItWithoutSinking) {
    space.insert(block({0, 5, 6}, {40, 10, 2}));
    // The lock keeps the hero's back to the wall, where `ladder_box` lies, while it walks
    // backward. It must hold its height of 3 for the whole three seconds.
    hero.face_locked = true;
    hero.move_direction = {0, 0, 1};
    EXPECT_THAT(play(3), ElementsAre(Climbing));
    EXPECT_THAT(hero.position, is_near({0, 3, 4}, 0.02f));
    hero.move_direction = {0, 0, -1};
    EXPECT_THAT(play(0.5f), ElementsAre(Running));
}

TEST_F(Story, SlidesDownAFloorThatIsTooSteep) {
    // It rises at 45 degrees toward +x.
    constexpr float kLean = 0.70710678f;
    space.replace({.id = 1, .rotation = {{kLean, -kLean, 0, kLean, kLean, 0, 0, 0, 1}}, .size = {99, 1, 99}});
    const auto wanted_with = [&](float max_slope) {
        hero = {.move_direction = {3, 0, 4}, .walk_speed = 10, .max_slope = max_slope};
        play(kSubstep);
        return hero.wanted_velocity;
    };
    // Below the limit the walk stays level: 10 studs per second along (0.6, 0, 0.8). Above it, the
    // part across the slope stays 8, and the uphill part gives way to 10 studs per second
    // downhill, which is 7.0711 along both -x and -y.
    EXPECT_THAT(wanted_with(46), is_near({6, 0, 8}));
    EXPECT_THAT(wanted_with(44), is_near({-7.0711f, -7.0711f, 8}));
}

TEST_F(Story, SitsFrozenUntilItStands) {
    hero.move_direction = {1, 0, 0};
    play(0.2f);
    const Vec3 seat = hero.position;
    hero.set_sitting(true);
    // Sitting down twice must queue Seated once.
    hero.set_sitting(true);
    EXPECT_THAT(play(1), ElementsAre(Seated));
    // The walk is still asked for, so exact equality shows that a seated hero does not move at
    // all. The same input carries it on once it stands.
    EXPECT_EQ(hero.position, seat);
    EXPECT_EQ(hero.velocity, Vec3{});
    hero.set_sitting(false);
    EXPECT_THAT(play(0.2f), ElementsAre(Running));
    EXPECT_GT(hero.position.x, seat.x + 1);
}

TEST_F(Story, SwimsWhileInWater) {
    hero.in_water = true;
    EXPECT_THAT(play(kSubstep), ElementsAre(Swimming));
    hero.in_water = false;
    EXPECT_THAT(play(kSubstep), ElementsAre(GettingUp));
}

TEST_F(Story, QueuesSixteenChangesAtMost) {
    // Even numbers sit and odd ones stand. The 16th change, number 15, is Running and stays last,
    // so it is the later changes that are dropped; the state itself still follows number 18 to
    // Seated.
    for (int change = 0; change < 19; ++change) hero.set_sitting(change % 2 == 0);
    EXPECT_EQ(hero.pending.size(), 16u);
    EXPECT_EQ(hero.pending.back(), Running);
    EXPECT_EQ(hero.state, Seated);
}

TEST_F(Story, DiesBelowTheFallLimitAndFallsOn) {
    // One substep at 100 studs per second covers 0.42 studs, which takes the hero from -499.9 past
    // the limit of -500.
    hero = {.position = {0, -499.9f, 0}, .velocity = {5, -100, 0}};
    EXPECT_THAT(play(kSubstep), ElementsAre(Dead));
    EXPECT_EQ(hero.health, 0);
    EXPECT_EQ(hero.velocity, Vec3{});
    hero.move_direction = {1, 0, 0};
    hero.set_sitting(true);
    EXPECT_THAT(play(1), IsEmpty());
    // Death clears the speed, and one second of gravity then gives 196.2 downward. Neither the
    // walk nor the request to sit has any effect.
    EXPECT_THAT(hero.velocity, is_near({0, -196.2f, 0}, 0.05f));
}

TEST_F(Story, DiesWithoutHealthAndFallsThroughTheFloor) {
    hero.health = 0;
    EXPECT_THAT(play(1), ElementsAre(Dead));
    EXPECT_LT(hero.position.y, -50);
}

TEST_F(Story, InputsThatAreNotFiniteCountAsNone) {
    for (const float bad : {kNan, kInfinity}) {
        for (const bool locked : {false, true}) {
            // One bad axis discards the whole direction, although its z is a sound 1, and a bad
            // facing leaves the yaw at 40, locked or not.
            hero = {.move_direction = {bad, 0, 1}, .facing = bad, .face_locked = locked};
            hero.rotation = math::Basis::from_yaw(40);
            play(0.1f);
            EXPECT_THAT(hero.position, is_near({0, 3, 0}, 0.02f));
            EXPECT_NEAR(hero.rotation.yaw(), 40, 0.01f);
        }
    }
}

TEST_F(Story, RecoversFromAPoseThatIsNotFinite) {
    // Differs from the usual 3, so the check below shows that recovery takes its height from this
    // field.
    hero.hip_height = 2;
    hero.velocity.z = kInfinity;
    // One bad number in the velocity or rotation resets the rest of the pose too, while the state
    // stays Running.
    hero.rotation.m[0] = kNan;
    EXPECT_THAT(play(kSubstep), IsEmpty());
    EXPECT_EQ(hero.position, (Vec3{0, 2, 0}));
    EXPECT_EQ(hero.velocity, Vec3{});
    EXPECT_EQ(hero.rotation, math::Basis{});
    EXPECT_EQ(hero.turn_speed, 0);
}

TEST_F(Story, NoNumberMakesItCrashOrHang) {
    Dice dice(1);
    for (int frame = 0; frame < 500; ++frame) {
        space.insert({.id = 2, .position = dice.wild_point(), .size = dice.wild_point()});
        hero = {.move_direction = dice.wild_point(),
                .facing = dice.wild(),
                .walk_speed = dice.wild(),
                .jump = true,
                .jump_power = dice.wild(),
                .hip_height = dice.wild(),
                .max_slope = dice.wild(),
                .position = dice.wild_point(),
                .state = Running};
        play(0.02f);
        EXPECT_TRUE(hero.velocity.is_finite() && hero.rotation.is_finite());
        // Recovery places the hero at its hip height, so only a hip height that is not finite
        // excuses such a position.
        EXPECT_TRUE(hero.position.is_finite() || !std::isfinite(hero.hip_height));
    }
}

TEST(Humanoid, RunsWholeSubstepsForAQuarterOfASecondAtMost) {
    const auto substeps_in = [](std::initializer_list<float> frames) {
        Humanoid hero;
        for (const float dt : frames) hero.step({}, dt);
        // Nothing in the empty space stops the fall, so the air time counts the substeps that were
        // run.
        return std::lround(hero.air_time * 240);
    };
    EXPECT_EQ(substeps_in({1.0f / 60}), 4);
    EXPECT_EQ(substeps_in({1}), 60);
    EXPECT_EQ(substeps_in({0.003f}), 0);
    // A frame of 0.003 seconds is 0.72 substeps. What is left over is kept, so three of them make
    // 2.16 and run two.
    EXPECT_EQ(substeps_in({0.003f, 0.003f, 0.003f}), 2);

    Humanoid idle;
    for (const float dt : {0.0f, -1.0f, kNan, kInfinity}) idle.step({}, dt);
    EXPECT_EQ(idle, Humanoid{});
}

TEST(Humanoid, RepeatsBitForBitHoweverTheFramesAreCut) {
    Dice dice(2);
    space::Space space = space_of({block({0, -1, 0}, {2048, 2, 2048})});
    for (int count = 0; count < 400; ++count) {
        // Turned blocks strewn around the origin give the runs many floors, steps and walls on
        // which rounding could differ.
        space.insert(
            {.position = dice.point(60).horizontal(), .rotation = dice.rotation(), .size = {6, 2, 4}});
    }
    Humanoid first, second, by_substeps;
    for (int frame = 0; frame < 1200; ++frame) {
        const Vec3 direction = dice.one_in(30) ? dice.point(1) : first.move_direction;
        const bool jump = dice.one_in(20);
        for (Humanoid* hero : {&first, &second, &by_substeps}) {
            // `step` only adds to this queue, so without the clearing it would fill up and stop
            // showing differences.
            hero->pending.clear();
            hero->move_direction = direction;
            hero->jump = jump;
        }
        first.step(space, 2 * kSubstep);
        second.step(space, 2 * kSubstep);
        by_substeps.step(space, kSubstep);
        by_substeps.step(space, kSubstep);
        // Compares every field exactly; a tolerance would hide the small drift that this test is
        // there to find.
        ASSERT_EQ(first, second) << frame;
        ASSERT_EQ(first, by_substeps) << frame;
    }
    // Dead heroes ignore their input, so the comparison is worth something only if the hero lived
    // to the end.
    EXPECT_NE(first.state, Dead);
}

TEST(Humanoid, DamageIsHeldWithinItsHealthAndKillsWithoutQueueing) {
    Humanoid hero{.health = 80};
    // Negative damage heals: 80 + 50 stops at the maximum of 100.
    hero.take_damage(-50);
    EXPECT_EQ(hero.health, 100);
    hero.take_damage(150);
    // Comparing the whole hero also shows that the queue is empty, although the state is already
    // Dead.
    EXPECT_EQ(hero, (Humanoid{.health = 0, .state = Dead}));
    hero.max_health = -1;
    EXPECT_THROW(hero.take_damage(1), base::FatalError);
}

TEST(Humanoid, TheLadderBoxLiesBehindTheLegs) {
    // At a yaw of 90 the hero faces -x, so behind it is +x: the box runs from its centre to 1.05
    // beyond, and from 2.7 below up to its centre.
    const Humanoid hero{.position = {10, 20, 30}, .rotation = math::Basis::from_yaw(90)};
    EXPECT_THAT(hero.ladder_box().min, is_near({10, 17.3f, 29.475f}));
    EXPECT_THAT(hero.ladder_box().max, is_near({11.05f, 20, 30.525f}));
}

TEST(Turning, GoesTheShortWayAndSnapsWhenClose) {
    const auto turns_to = [](float yaw, float rate) {
        return testing::FieldsAre(testing::FloatNear(yaw, 0.01f), testing::FloatNear(rate, 0.01f));
    };
    // The short way is 20 degrees up through 0, not 340 down. A rate of 2.79 radians is 160
    // degrees per second, or 0.67 in a substep.
    EXPECT_THAT(turn_toward(350, 10, kSubstep), turns_to(350.67f, 2.79f));
    EXPECT_THAT(turn_toward(0, 340, kSubstep), turns_to(359.33f, -2.79f));
    // A whole second would allow 160 degrees, but the turn stops at its goal and still reports the
    // rate. The half degree below is close enough to snap, and reports none.
    EXPECT_THAT(turn_toward(350, 10, 1), turns_to(10, 2.79f));
    EXPECT_THAT(turn_toward(0, 0.5f, kSubstep), turns_to(0.5f, 0));
    EXPECT_NEAR(facing_of({1, 0, 0}), -90, 1e-4f);
    EXPECT_NEAR(facing_of({0, 0, -1}), 0, 1e-4f);
    EXPECT_EQ(facing_of({0, 5, 0}), 0);
}

}  // namespace
}  // namespace world::humanoid
