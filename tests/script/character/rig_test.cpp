/*
 * Checks how character joints are built, stepped and posed. Building adds missing motors, step
 * moves their angles, and pose then places Part1 of a joint from where Part0 stands. Results
 * therefore depend on the order of the joints and on which parts already have a placement. Tests
 * with bare numbers as ids rely on parts being inserted first into an empty Dom, so that ids count
 * up from 0.
 */
#include "script/character/rig.h"

#include <random>

#include <gtest/gtest.h>

#include "script/core/tree.h"

namespace script::rig {
namespace {

using dod::Id;
using dod::dom::Dom;
using dod::types::CFrame;
using dod::types::Ref;

Id add_character(Dom& dom, std::vector<std::string_view> parts = {}) {
    const Id model = dom.insert("Model"_name, "Model");
    dom.insert("Humanoid"_name, "Humanoid", model);
    for (const std::string_view part : parts) dom.insert("Part"_name, part, model);
    return model;
}

/// A joint that holds Part1 `gap` studs to the right of Part0.
Id join(Dom& dom, Id part0, Id part1, float gap = 1) {
    const Id motor = dom.insert("Motor6D"_name, "Motor");
    dom.set(motor, "Part0"_name, Ref{part0});
    dom.set(motor, "Part1"_name, Ref{part1});
    dom.set(motor, "C0"_name, CFrame{{gap, 0, 0}});
    // C1 is set even though it is the identity, because a joint without one places nothing, as the
    // out-of-order test shows.
    dom.set(motor, "C1"_name, dod::types::OptionalCFrame{CFrame{}});
    return motor;
}

TEST(Rig, AClassicBodyIsJoinedOnceAndStandsAroundItsRoot) {
    Dom dom;
    const Id model = add_character(
        dom, {"Head", "Torso", "Left Arm", "Right Arm", "Left Leg", "Right Leg", "HumanoidRootPart"});
    const auto part = [&](std::string_view name) { return dom.find_child(model, name).value(); };
    dom.set(part("HumanoidRootPart"), "CoordinateFrame"_name, CFrame{{0, 10, 0}});
    // The second character's Torso already has a child called Neck. Being a Folder does not
    // matter: the name is taken, so no joint is built there and the count stays at 6.
    dom.insert("Folder"_name, "Neck", dom.find_child(add_character(dom, {"Torso", "Head"}), "Torso"));
    EXPECT_EQ(build_every_rig(dom), 6u);
    EXPECT_EQ(build_every_rig(dom), 0u);

    // Two characters mean two passes over the same 6 joints, hence 12 placements.
    EXPECT_EQ(pose_every_rig(dom), 12u);
    const std::pair<const char*, dod::types::Vector3> stance[] = {
        {"Torso", {0, 10, 0}},        {"Head", {0, 11.5f, 0}},     {"Right Arm", {1.5f, 10, 0}},
        {"Left Arm", {-1.5f, 10, 0}}, {"Right Leg", {0.5f, 8, 0}}, {"Left Leg", {-0.5f, 8, 0}},
    };
    for (const auto& [name, position] : stance)
        EXPECT_EQ(tree::placement(dom.get(part(name))), CFrame{position}) << name;

    // A quarter turn of the shoulder lifts the arm straight ahead.
    const Id shoulder = dom.find_child(part("Torso"), "Right Shoulder").value();
    dom.set(shoulder, "DesiredAngle"_name, 1.5707964);
    dom.set(shoulder, "MaxVelocity"_name, -1);
    // The sign of MaxVelocity does not stop the motion. Two steps reach the angle and a third
    // moves nothing, as steps of 1 and then about 0.57 radians would.
    for (const std::size_t moved : {1, 1, 0}) EXPECT_EQ(step(dom), moved);
    pose(dom);
    // The arm hangs with its centre 0.5 below the shoulder pivot at height 10.5. After the quarter
    // turn the centre is level with the pivot and 0.5 in front, towards negative z.
    const CFrame arm = tree::placement(dom.get(part("Right Arm"))).value();
    EXPECT_NEAR(arm.position.y, 10.5f, 1e-5f);
    EXPECT_NEAR(arm.position.z, -0.5f, 1e-5f);
}

TEST(Rig, AJointOutOfOrderWaitsOnlyForAPartThatStandsNowhere) {
    Dom dom;
    for (int part = 0; part < 4; ++part) dom.insert("Part"_name, "Part");
    // This joint comes first but needs part 1, which stands nowhere yet, so it waits for the next
    // joint to place it.
    join(dom, 1, 2);
    join(dom, 0, 1);
    // Neither a joint to an id that does not exist nor one without C1 places anything, so the pose
    // below counts 2.
    join(dom, 0, 1'000'000);
    dom.unset(join(dom, 0, 3), "C1"_name);
    const auto x_of = [&](Id part) { return tree::placement(dom.get(part)).value().position.x; };

    tree::set_placement(dom, 0, {});
    EXPECT_EQ(pose_every_rig(dom), 0u);
    EXPECT_EQ(pose(dom), 2u);
    EXPECT_EQ(x_of(2), 2);
    tree::set_placement(dom, 0, {{10, 0, 0}});
    pose(dom);
    EXPECT_EQ(x_of(1), 11);
    // Part 1 now has a placement, so the first joint no longer waits: it puts part 2 at 1 + 1 from
    // the old position before the second joint moves part 1 to 11. Another pose would be needed to
    // carry part 2 along.
    EXPECT_EQ(x_of(2), 2);
}

TEST(Rig, PosingEveryRigEqualsOnePoseForEachCharacterWhateverTheTangle) {
    constexpr Id kParts = 7;
    // The fixed seed repeats the run. Random ends give self-joints, cycles and parts with several
    // joints, where the order of placement shows in the result.
    std::mt19937 random(1);
    for (int tangle = 0; tangle < 500; ++tangle) {
        Dom dom;
        for (Id part = 0; part < kParts; ++part) {
            dom.insert("Part"_name, "Part");
            if (random() % 2) tree::set_placement(dom, part, {{0, static_cast<float>(part), 0}});
        }
        for (float gap = 1; gap <= 6; ++gap) join(dom, random() % kParts, random() % kParts, gap);
        // These characters own no parts; they merely set how many passes pose_every_rig has to
        // match.
        for (int character = 0; character < 4; ++character) add_character(dom);

        Dom one_by_one = dom;
        std::size_t placed = 0;
        for (int character = 0; character < 4; ++character) placed += pose(one_by_one);
        ASSERT_EQ(pose_every_rig(dom), placed);
        for (Id part = 0; part < kParts; ++part) {
            ASSERT_EQ(tree::placement(dom.get(part)), tree::placement(one_by_one.get(part))) << tangle;
        }
    }
}

}  // namespace
}  // namespace script::rig
