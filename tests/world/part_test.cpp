/*
 * Checks the geometry of single parts: containment, closest points, ray hits and how deep a sphere
 * sinks in. Two helpers carry most of it: a matcher for a distance with a normal, and a turned box
 * whose sides all differ, so that mixed-up axes or a forgotten rotation show. Balls are tested
 * beside boxes because they follow rules of their own.
 */
#include "world/part.h"

#include "world/fixtures.h"

namespace world::part {
namespace {

using math::Vec3;
using testing::FieldsAre;
using testing::FloatNear;
using testing::Optional;

/// Matches a `Crossing` or a `Contact`.
auto meets(float distance, Vec3 normal) {
    return Optional(FieldsAre(FloatNear(distance, 1e-4f), is_near(normal)));
}

/// Around (10, 0, 0) it reaches 1 along x, 2 along y and 3 along z; its own +X points to -z.
Part turned_wedge() {
    return {.position = {10, 0, 0},
            .rotation = {{0, 0, 1, 0, 1, 0, -1, 0, 0}},
            .size = {6, 4, 2},
            .shape = Shape::Wedge};
}

TEST(Part, EveryShapeButTheBallIsItsFullBox) {
    const Part wedge = turned_wedge();
    EXPECT_FLOAT_EQ(wedge.bounding_radius(), std::sqrt(14.0f));
    // This is a corner of the box, where it counts as inside although the part is a wedge.
    EXPECT_TRUE(wedge.contains({11, 2, 3}));
    EXPECT_FALSE(wedge.contains({11.1f, 0, 0}));
    EXPECT_EQ(wedge.closest_point({20, 1, -20}), (Vec3{11, 1, -3}));
    EXPECT_EQ(wedge.closest_point({10.5f, 1, 2}), (Vec3{10.5f, 1, 2}));

    // A ball takes its diameter from x alone, so its radius is 5 and (0, 3, 4) lies just on it.
    const Part round{.size = {10, 1, 1}, .shape = Shape::Ball};
    EXPECT_TRUE(round.contains({0, 3, 4}));
    EXPECT_FALSE(round.contains({1, 3, 4}));
    EXPECT_EQ(round.closest_point({0, 6, 8}), (Vec3{0, 3, 4}));
    EXPECT_EQ(round.closest_point({1, 1, 1}), (Vec3{1, 1, 1}));
}

TEST(Part, ANegativeSizeClampsToOneCorner) {
    // The half sizes -1, -2 and -3 make the bounds cross, and the high bound wins on each axis,
    // wherever the point lies.
    EXPECT_EQ(block({}, {-2, -4, -6}).closest_point({9, 0, -9}), (Vec3{-1, -2, -3}));
}

TEST(Part, ARayEntersABoxThroughItsNearestFace) {
    const Part wedge = turned_wedge();
    EXPECT_THAT(wedge.raycast({0, 0, 0}, {1, 0, 0}, 9), meets(9, {-1, 0, 0}));
    // Distances count in lengths of the direction: the top is 8 studs away and the direction is 2
    // long, which gives 4.
    EXPECT_THAT(wedge.raycast({10, 10, 3}, {0, -2, 0}, 9), meets(4, {0, 1, 0}));
    // The ray passes the height of the top at 2 and the plane of the side at 3. It is inside only
    // after both, so the later one gives the face.
    EXPECT_THAT(wedge.raycast({10, 4, 9}, {0, -1, -2}, 9), meets(3, {0, 0, 1}));
    // From inside, the distance is 0 and the normal is the part's own +X, here -z.
    EXPECT_THAT(wedge.raycast({10, 0, 0}, {0, 1, 0}, 9), meets(0, {0, 0, -1}));
    EXPECT_FALSE(wedge.raycast({0, 0, 0}, {1, 0, 0}, 8.9f));
    EXPECT_FALSE(wedge.raycast({0, 0, 0}, {-1, 0, 0}, 99));
    EXPECT_FALSE(wedge.raycast({0, 2.1f, 0}, {1, 0, 0}, 99));
    EXPECT_FALSE(wedge.raycast({0, 0, 0}, {1, 1, 0}, 99));
}

TEST(Part, ARayEntersABallOrHitsItAtOnceFromInside) {
    const Part round = ball({}, 10);
    // At height 3 the surface is at x = -4, 6 studs away, or 3 lengths of the direction.
    EXPECT_THAT(round.raycast({-10, 3, 0}, {2, 0, 0}, 99), meets(3, {-0.8f, 0.6f, 0}));
    EXPECT_THAT(round.raycast({0, 2, 0}, {1, 0, 0}, 99), meets(0, {0, 1, 0}));
    // At the very centre no way out is nearest, so the normal is zero.
    EXPECT_THAT(round.raycast({}, {1, 0, 0}, 99), meets(0, {}));
    EXPECT_FALSE(round.raycast({-10, 3, 0}, {1, 0, 0}, 5.9f));
    EXPECT_FALSE(round.raycast({10, 0, 0}, {1, 0, 0}, 99));
    EXPECT_FALSE(round.raycast({-10, 6, 0}, {1, 0, 0}, 99));
    EXPECT_FALSE(ball({}, -10).raycast({-10, 0, 0}, {1, 0, 0}, 99));
}

TEST(Part, ASphereLeavesByTheShortestWay) {
    const Part cube = block({}, {4, 4, 4});
    EXPECT_THAT(cube.sphere_contact({2.3f, 2.4f, 0}, 1), meets(0.5f, {0.6f, 0.8f, 0}));
    EXPECT_THAT(cube.sphere_contact({0, 2, 0}, 1), meets(1, {0, 1, 0}));
    // The nearest face is 0.5 away and the radius adds 1.
    EXPECT_THAT(cube.sphere_contact({0, 1, -1.5f}, 1), meets(1.5f, {0, 0, -1}));
    // Three faces are equally near: x goes before y, and y before z in the next line.
    EXPECT_THAT(cube.sphere_contact({-1, 1, 1}, 1), meets(2, {-1, 0, 0}));
    EXPECT_THAT(cube.sphere_contact({0, -1, 1}, 1), meets(2, {0, -1, 0}));
    // Merely touching is no contact.
    EXPECT_FALSE(cube.sphere_contact({3, 0, 0}, 1));

    EXPECT_THAT(ball({}, 10).sphere_contact({3, 0, 4}, 2), meets(2, {0.6f, 0, 0.8f}));
    EXPECT_THAT(ball({}, 10).sphere_contact({}, 2), meets(7, {0, 1, 0}));
    EXPECT_FALSE(ball({}, 10).sphere_contact({7, 0, 0}, 2));
    EXPECT_FALSE(ball({}, 0).sphere_contact({}, 2));
}

}  // namespace
}  // namespace world::part
