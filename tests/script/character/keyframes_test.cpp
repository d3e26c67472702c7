/*
 * Builds small trees of keyframes, reads them into a Sequence and samples joints by name and time,
 * then tests the rotation maths underneath. Sampling is compared exactly because its positions are
 * simple numbers, while rotations are compared within a tolerance. The same tree is read with and
 * without a KeyframeSequence in it, since that is what turns looping on.
 */
#include "script/character/keyframes.h"

#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "script/character/interpolation.h"
#include "script/values/cframe.h"

namespace script::keyframes {
namespace {

using namespace values;

auto is_near(const Rotation& rotation) {
    return testing::Pointwise(testing::FloatNear(1e-3f), rotation);
}

CFrame turned(Vector3 axis, float degrees) {
    return {.rotation = from_axis_angle(axis, degrees * std::numbers::pi_v<float> / 180)};
}

/// Adds a keyframe that puts the joint at `x`, in a Pose below one that has no frame.
void add_keyframe(dod::dom::Dom& dom, double time, std::string_view joint, float x) {
    const dod::Id keyframe = dom.insert("Keyframe"_name, "Keyframe");
    dom.set(keyframe, "Time"_name, time);
    dom.set(dom.insert("Pose"_name, joint, dom.insert("Pose"_name, "Root", keyframe)), "CFrame"_name,
            CFrame{{x, 0, 0}});
}

// A NaN keyframe time counts as 0, so Arm runs from 0 to 20 over two seconds. At 5 seconds the
// looping read wraps to 1 and gives 10, while the other stays at 20. Leg has two keyframes at time
// 1: the first added answers at exactly 1, the second just after.
TEST(Keyframes, TimeWrapsOrStopsAndEachJointSkipsTheKeyframesThatLeaveItOut) {
    dod::dom::Dom dom;
    add_keyframe(dom, 2, "Arm", 20);
    add_keyframe(dom, NAN, "Arm", 0);
    add_keyframe(dom, 1, "Leg", 7);
    add_keyframe(dom, 1, "Leg", 9);
    const Sequence once = read(dom);
    dom.insert("KeyframeSequence"_name, "Walk");
    const Sequence looping = read(dom);

    const struct {
        std::string_view joint;
        float time, once, looping;
    } samples[] = {
        {"Arm", 0.5f, 5, 5},   {"Arm", 2, 20, 0},  {"Arm", 5, 20, 10},
        {"Arm", -0.5f, 0, 15}, {"Arm", NAN, 0, 0}, {"Arm", INFINITY, 0, 0},
        {"Leg", 0, 7, 7},      {"Leg", 1, 7, 7},   {"Leg", 1.5f, 9, 9},
    };
    for (const auto& expected : samples) {
        SCOPED_TRACE(testing::Message() << expected.joint << " at " << expected.time);
        EXPECT_EQ(sample(once, expected.joint, expected.time).value().position.x, expected.once);
        EXPECT_EQ(sample(looping, expected.joint, expected.time).value().position.x, expected.looping);
    }
    // Root has Poses but no CFrame on them, so it gives no sample and is not listed as a part.
    EXPECT_FALSE(sample(once, "Root", 0));
    EXPECT_THAT(parts_in(once), testing::ElementsAre("Arm", "Leg"));
}

TEST(Keyframes, ASequenceThatEndsBeforeZeroStandsAtItsEnd) {
    dod::dom::Dom dom;
    add_keyframe(dom, -2, "Arm", 1);
    add_keyframe(dom, -1, "Arm", 2);
    EXPECT_EQ(sample(read(dom), "Arm", 3).value().position.x, 2);
}

// From 170 to -170 the short way is 20 degrees through 180, so halfway is 180 and not 0. An alpha
// outside 0 to 1 is held at the nearer end.
TEST(Keyframes, RotationsMixAlongTheShorterArc) {
    const Vector3 up{0, 1, 0};
    const struct {
        float from, to, alpha, mix;
    } blends[] = {
        {0, 90, 0.5f, 45},        {20, -60, 0.25f, 0}, {170, -170, 0.5f, 180}, {160, -170, 0.25f, 167.5f},
        {170, -160, 0.1f, 173.f}, {10, 50, 1.5f, 50},  {10, 50, -1, 10},
    };
    for (const auto& [from, to, alpha, mix] : blends) {
        EXPECT_THAT(blend(turned(up, from), turned(up, to), alpha).rotation,
                    is_near(turned(up, mix).rotation))
            << from << " to " << to;
    }
}

// A half turn's matrix is symmetric, so the usual difference of opposite cells is zero and gives
// no axis. Either sign of the axis describes the same turn; these rows fix which one comes back.
TEST(Keyframes, AHalfTurnKeepsItsAxis) {
    const std::pair<Rotation, Vector3> half_turns[] = {
        {{1, 0, 0, 0, -1, 0, 0, 0, -1}, {1, 0, 0}},
        {{0, -1, 0, -1, 0, 0, 0, 0, -1}, {1, -1, 0}},
        {{-1, 0, 0, 0, 0, -1, 0, -1, 0}, {0, 1, -1}},
        {{-0.28125f, 0, -0.96f, 0, -1, 0, -0.96f, 0, 0.28125f}, {-3, 0, 4}},
    };
    for (const auto& [rotation, axis] : half_turns) {
        EXPECT_LT(magnitude(axis_angle_of(rotation) - unit(axis) * std::numbers::pi_v<float>), 0.01f)
            << axis.text();
    }
}

}  // namespace
}  // namespace script::keyframes
