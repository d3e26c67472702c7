/*
 * Checks vectors and rotations with values that can be worked out by hand. Besides ordinary
 * results it fixes what happens to NaN, vectors and quaternions too short to have a direction, and
 * crossed bounds, which code elsewhere in these tests builds on.
 */
#include "world/math.h"

#include "base/fatal.h"
#include "world/fixtures.h"

namespace world::math {
namespace {

using testing::FloatNear;
using testing::Pointwise;

TEST(Vec3, TinyAndNanVectorsHaveNoDirection) {
    EXPECT_THAT((Vec3{3, 0, 4}.direction_or_zero()), is_near({0.6f, 0, 0.8f}));
    for (const Vec3 vector : {Vec3{}, Vec3{1e-7f, 0, 0}, Vec3{1, kNan, 1}}) {
        EXPECT_EQ(vector.direction_or_zero(), Vec3{});
    }
}

TEST(Vec3, NanLosesToANumberAndIsNotFinite) {
    EXPECT_EQ((Vec3{kNan, 1, 2}.min({5, 0, 3})), (Vec3{5, 0, 2}));
    EXPECT_EQ((Vec3{5, 1, 2}.max({kNan, 0, 3})), (Vec3{5, 1, 3}));
    // The NaN becomes the low bound, -1. Where the bounds cross, as on z, the high one wins: 0
    // rises to 2 and then drops to -2.
    EXPECT_EQ((Vec3{kNan, 9, 0}.clamp({-1, -1, 2}, {1, 1, -2})), (Vec3{-1, 1, -2}));
    EXPECT_FALSE((Vec3{0, 0, kInfinity}.is_finite()));
    EXPECT_FALSE((Vec3{kNan, 0, 0}.is_finite()));
    // Its squared length would overflow a float, so finiteness must be judged axis by axis.
    EXPECT_TRUE((Vec3{1e38f, -1e38f, 0}.is_finite()));
}

TEST(Basis, YawTurnsAboutTheVerticalAndReadsBackFolded) {
    const Basis quarter = Basis::from_yaw(90);
    // The nine numbers run row by row, so column 0 is made of the numbers 0, 3 and 6.
    EXPECT_THAT(quarter.m, Pointwise(FloatNear(1e-6f), {0, 0, 1, 0, 1, 0, -1, 0, 0}));
    EXPECT_THAT(quarter.column(0), is_near({0, 0, -1}));
    EXPECT_THAT(quarter.to_world({1, 2, 3}), is_near({3, 2, -1}));
    EXPECT_THAT(quarter.to_local({3, 2, -1}), is_near({1, 2, 3}));
    EXPECT_NEAR(quarter.yaw(), 90, 1e-4);
    // 270 degrees come back as -90, so a yaw that was read must not be compared with the one put
    // in without folding.
    EXPECT_NEAR(Basis::from_yaw(270).yaw(), -90, 1e-4);
    EXPECT_THROW(quarter.column(3), base::FatalError);
}

TEST(Basis, QuaternionsOfAnyLengthBecomeRotations) {
    for (const Quaternion none : {Quaternion{0, 0, 0, 0}, {1e-7f, 0, 0, 0}, {0, 0, 0, 2}}) {
        EXPECT_EQ(Basis::from_quaternion(none), Basis{});
    }
    // A third of a turn about the diagonal takes x to y, y to z and z to x.
    const Basis third = Basis::from_quaternion({3, 3, 3, 3});
    EXPECT_EQ(third, (Basis{{0, 0, 1, 1, 0, 0, 0, 1, 0}}));
    EXPECT_EQ(third.up(), (Vec3{0, 0, 1}));
}

TEST(Basis, GivesItsQuaternionBackWhicheverComponentIsLargest) {
    EXPECT_EQ(Basis{}.to_quaternion(), (Quaternion{0, 0, 0, 1}));
    // A half turn about y has w = 0, so the result cannot be found by dividing by w.
    EXPECT_EQ((Basis{{-1, 0, 0, 0, 1, 0, 0, 0, -1}}.to_quaternion()), (Quaternion{0, 1, 0, 0}));
    // Each has the length 9.
    for (const Quaternion q : {Quaternion{2, -2, 3, 8}, {8, 3, -2, 2}, {3, 8, 2, -2}, {-2, 3, 8, 2}}) {
        // A quaternion and its negative are the same rotation. Each input has its largest
        // component positive, so that it can be compared directly; the factor 9 undoes the scaling
        // to length 1.
        const auto [x, y, z, w] = Basis::from_quaternion(q).to_quaternion();
        EXPECT_THAT((std::array{x * 9, y * 9, z * 9, w * 9}),
                    Pointwise(FloatNear(1e-4f), {q.x, q.y, q.z, q.w}));
    }
}

}  // namespace
}  // namespace world::math
