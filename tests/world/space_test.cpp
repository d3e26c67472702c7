#include "world/space.h"

#include "base/fatal.h"
#include "world/fixtures.h"

namespace world::space {
namespace {

using math::Vec3;
using part::Part;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec3 kDown{0, -1, 0};

TEST(Space, IdsCountOnFromTheHighestUntilCleared) {
    Space space;
    EXPECT_EQ(space.insert({}), 1u);
    EXPECT_EQ(space.insert({.id = 10}), 10u);
    EXPECT_EQ(space.insert({.id = 5}), 5u);
    EXPECT_EQ(space.insert({}), 11u);
    space.remove(11);
    EXPECT_EQ(space.insert({}), 12u);
    space.clear();
    EXPECT_EQ(space.get(10), nullptr);
    EXPECT_THAT(space.nearby({}, 10), IsEmpty());
    EXPECT_EQ(space.insert({}), 1u);
}

TEST(Space, AfterTheVeryLastIdNewPartsOverwriteNothing) {
    Space space = space_of({{.id = 1}, {.id = 3}, {.id = 0xFFFF'FFFF}});
    EXPECT_EQ(space.insert({}), 2u);
    EXPECT_EQ(space.insert({}), 4u);
}

TEST(Space, ReplacingKeepsTheIndexAndRemovingMovesTheLastPart) {
    Space space = space_of({{}, {}, {.position = {200, 0, 0}}});
    EXPECT_EQ(space.insert({.id = 2, .position = {100, 0, 0}}), 2u);
    EXPECT_FALSE(space.replace({.id = 9}));
    EXPECT_FALSE(space.remove(9));
    EXPECT_EQ(space.parts().size(), 3u);
    EXPECT_THAT(space.nearby({}, 1), ElementsAre(0));
    EXPECT_THAT(space.nearby({100, 0, 0}, 1), ElementsAre(1));

    EXPECT_EQ(space.remove(1), Part{.id = 1});
    EXPECT_EQ(space.get(3), &space.parts()[0]);
    EXPECT_THAT(space.nearby({}, 1), IsEmpty());
    EXPECT_THAT(space.nearby({200, 0, 0}, 1), ElementsAre(0));
}

TEST(Space, APartIsListedUnderTheCellsOfItsBoundingCube) {
    Space space = space_of({block({15, 0, 0}, {4, 1, 2})});
    for (const Vec3 inside : {Vec3{0, 0, 0}, {31, -32, 31}, {0, 31, -32}, {0, -1, -1}}) {
        EXPECT_THAT(space.nearby(inside, 0), ElementsAre(0));
    }
    for (const Vec3 outside : {Vec3{-1, 0, 0}, {32, 0, 0}, {0, 32, 0}, {0, 0, -33}}) {
        EXPECT_THAT(space.nearby(outside, 0), IsEmpty());
    }
    space.unindex_part(0);
    EXPECT_THAT(space.nearby({}, 0), IsEmpty());
    space.index_part(0);
    EXPECT_THAT(space.nearby({}, 3e38f), ElementsAre(0));
    EXPECT_THROW(space.index_part(1), base::FatalError);
    EXPECT_THROW(space.unindex_part(1), base::FatalError);
}

TEST(Space, BigPartsAndThosePastAFullGridAreCandidatesEverywhere) {
    constexpr Vec3 kFarAway{9000, 9000, 9000};
    EXPECT_THAT(space_of({block({}, {2048, 1, 2048})}).nearby(kFarAway, 0), ElementsAre(0));

    // Each beam covers 16 cells along every axis, the most that a part may.
    Space space;
    for (int beam = 0; beam < 2048; ++beam) space.insert(block({}, {500, 1, 1}));
    EXPECT_THAT(space.nearby(kFarAway, 0), IsEmpty());
    const PartId late = space.insert(block({0, 50, 0}, {2, 2, 2}));
    EXPECT_THAT(space.nearby(kFarAway, 0), ElementsAre(2048));
    EXPECT_EQ(space.raycast({0, 60, 0}, kDown, 99).value().id, late);
    space.remove(1);
    space.remove(late);
    EXPECT_THAT(space.nearby(kFarAway, 0), IsEmpty());
}

TEST(Space, ARayReportsTheNearestCollidablePartAndTheLowerIndexOnATie) {
    Space space = space_of({{.position = {0, 5, 0}, .collidable = false},
                            block({0, -5, 0}, {4, 1, 4}),
                            {.id = 9, .size = {4, 1, 4}, .friction = 0.7f},
                            block({}, {2048, 1, 2048})});
    EXPECT_EQ(space.raycast({0, 10, 0}, {0, -3, 0}, 99), (RayHit{2, 9, {0, 0.5f, 0}, {0, 1, 0}, 9.5f, 0.7f}));
    EXPECT_FALSE(space.raycast({}, {}, 99));
    for (const float reach : {9.0f, 0.0f, -20.0f, kInfinity, kNan}) {
        EXPECT_FALSE(space.raycast({0, 10, 0}, kDown, reach)) << reach;
    }
}

TEST(Space, ADirectionOfAnyLengthButATinyOneIsAWay) {
    const Space space = space_of({block({0, -5, 0}, {100, 1, 100})});
    const std::pair<Vec3, Vec3> ways[] = {
        {{0, -3, 0}, {0, -4.5f, 0}},
        {{0, -1e20f, 0}, {0, -4.5f, 0}},
        {{0, -kInfinity, 0}, {0, -4.5f, 0}},
        {{1e-30f, -kInfinity, 0}, {0, -4.5f, 0}},
        {{1e20f, -1e20f, 0}, {14.5f, -4.5f, 0}},
        {{kInfinity, -kInfinity, -kInfinity}, {14.5f, -4.5f, -14.5f}},
    };
    for (const auto& [direction, point] : ways) {
        SCOPED_TRACE(to_string(direction));
        const std::optional<RayHit> hit = space.raycast({0, 10, 0}, direction, 99);
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, is_near(point));
        EXPECT_EQ(hit->normal, (Vec3{0, 1, 0}));
    }
    for (const Vec3 nowhere : {Vec3{}, {0, -1e-7f, 0}, {kNan, -kInfinity, 0}}) {
        EXPECT_FALSE(space.raycast({0, 10, 0}, nowhere, 99)) << to_string(nowhere);
    }
}

TEST(Space, TheFloorIsTheHighestUnderTheFootprint) {
    const Space space = space_of({block({0, -1, 0}, {20, 2, 20}), block({3, 0, 0}, {2, 2, 20})});
    EXPECT_EQ(space.floor_under({1, 3, 0}, 4).value().point, (Vec3{2, 1, 0.5f}));
    EXPECT_EQ(space.floor_under({5, 3, 0}, 4).value().point, (Vec3{4, 1, 0.5f}));
    EXPECT_EQ(space.floor_under({0.9f, 3, 0}, 4).value().point, (Vec3{0.9f, 0, 0}));
    EXPECT_FALSE(space.floor_under({0, 5, 0}, 4));
}

TEST(Space, APartThatIsNotFiniteIsKeptButNeverMet) {
    for (const Part& broken :
         {Part{.id = 1, .position = {kNan, 0, 0}}, Part{.id = 1, .size = {1, kInfinity, 1}},
          Part{.id = 1, .rotation = {{kNan, 0, 0, 0, 1, 0, 0, 0, 1}}}}) {
        Space space = space_of({{}, broken});
        EXPECT_NE(space.get(1), nullptr);
        EXPECT_THAT(space.nearby({}, 3e38f), IsEmpty());
        EXPECT_FALSE(space.raycast({0, 10, 0}, kDown, 99));
        EXPECT_TRUE(space.replace({.id = 1}));
        EXPECT_TRUE(space.raycast({0, 10, 0}, kDown, 99));
    }
}

TEST(Bodies, ALooseBlockFallsAndOnlyPinnedCollidablePartsStopIt) {
    Space space = space_of({{.position = {0, 32, 0}, .collidable = false, .pinned = true},
                            {.position = {0, 34, 0}, .size = {1, 1, 1}},
                            {.position = {0, 34, 0}, .size = {1, 1, 1}}});
    EXPECT_THAT(space.step_bodies(0), IsEmpty());
    EXPECT_THAT(space.step_bodies(0.1f), ElementsAre(2, 3));
    EXPECT_THAT(space.get(2)->velocity, is_near({0, -19.62f, 0}));
    EXPECT_THAT(space.get(2)->position, is_near({0, 32.038f, 0}));
    space.step_bodies(0.1f);
    EXPECT_THAT(space.touching({0, 28, 0}, 0), ElementsAre(2, 3));
}

TEST(Bodies, ABounceScalesTheFallByElasticityAndTheSlideByFriction) {
    Space space = space_of({block({0, -5, 0}, {100, 10, 100}),
                            {.position = {0, 1, 0}, .size = {2, 2, 2}, .velocity = {10, 0, 0}}});
    EXPECT_THAT(space.step_bodies(0.1f), ElementsAre(2));
    EXPECT_THAT(space.get(2)->position, is_near({1, 1, 0}));
    EXPECT_THAT(space.get(2)->velocity, is_near({7, 9.81f, 0}));
}

TEST(Bodies, AShoveReachesOnlyLooseCollidablePartsNearby) {
    Space space = space_of({{.pinned = true},
                            {.collidable = false},
                            {.position = {5, 0, 0}, .velocity = {1, 0, 0}},
                            {.position = {5.1f, 0, 0}}});
    EXPECT_THAT(space.shove({}, {0, 2, 0}, 3), ElementsAre(3));
    EXPECT_EQ(space.get(3)->velocity, (Vec3{1, 2, 0}));
    EXPECT_EQ(space.get(1)->velocity, Vec3{});
}

}  // namespace
}  // namespace world::space
