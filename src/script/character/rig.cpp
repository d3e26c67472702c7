/*
 * Builds the six Motor6D joints of a classic body from a constant table, and turns motors one
 * frame's step at a time. `build` looks up the parts by name and puts each new joint under its
 * Part0, while `step` carries CurrentAngle towards DesiredAngle and derives Transform from the
 * result. Nothing is remembered here between calls: the angles live in the motors' own properties.
 */
#include "script/character/rig.h"

#include <cmath>
#include <limits>

#include "base/result.h"
#include "script/character/model.h"
#include "script/core/tree.h"

namespace script::rig {
namespace {

using dod::Id;
using dod::dom::Dom;
using dod::types::CFrame;
using dod::types::Rotation;

/// In radians a frame.
constexpr float kDefaultMaxVelocity = 0.1f;

// A motor turns about its Z axis, which these point up, right and left.
constexpr Rotation kUp = {-1, 0, 0, 0, 0, 1, 0, 1, 0};
// The nine numbers are rows, so the third of each row makes up the Z axis: here (1, 0, 0), which
// is right.
constexpr Rotation kRight = {0, 0, 1, 0, 1, 0, -1, 0, 0};
constexpr Rotation kLeft = {0, 0, -1, 0, 1, 0, 1, 0, 0};

// At rest the joint's frame in Part0 (`c0`) and in Part1 (`c1`) coincide. With equal rotations the
// offsets subtract: the right arm sits at (1, 0.5, 0) - (-0.5, 0.5, 0) = (1.5, 0, 0) from the
// torso.
constexpr Attachment kAttachments[] = {
    {"RootJoint", "HumanoidRootPart", "Torso", {{0, 0, 0}, kUp}, {{0, 0, 0}, kUp}},
    {"Right Shoulder", "Torso", "Right Arm", {{1, 0.5f, 0}, kRight}, {{-0.5f, 0.5f, 0}, kRight}},
    {"Left Shoulder", "Torso", "Left Arm", {{-1, 0.5f, 0}, kLeft}, {{0.5f, 0.5f, 0}, kLeft}},
    {"Right Hip", "Torso", "Right Leg", {{1, -1, 0}, kRight}, {{0.5f, 1, 0}, kRight}},
    {"Left Hip", "Torso", "Left Leg", {{-1, -1, 0}, kLeft}, {{-0.5f, 1, 0}, kLeft}},
    {"Neck", "Torso", "Head", {{0, 1, 0}, kUp}, {{0, -0.5f, 0}, kUp}},
};

bool build_joint(Dom& dom, Id model, const Attachment& attachment) {
    const Id part0 = TRY_OR(false, dom.find_child(model, attachment.part0));
    // A child of this name counts whatever its class, which lets `build` run again without
    // doubling joints.
    if (dom.find_child(part0, attachment.name)) return false;
    // Both parts are found before the insert, so a missing one leaves no half-made motor.
    const Id part1 = TRY_OR(false, dom.find_child(model, attachment.part1));

    const Id motor = tree::insert_named(dom, "Motor6D"_name, attachment.name, part0);
    dom.set(motor, "Part0"_name, dod::types::Ref{part0});
    dom.set(motor, "Part1"_name, dod::types::Ref{part1});
    dom.set(motor, "C0"_name, attachment.c0);
    dom.set(motor, "C1"_name, attachment.c1);
    dom.set(motor, "Transform"_name, CFrame{});
    dom.set(motor, "MaxVelocity"_name, kDefaultMaxVelocity);
    dom.set(motor, "CurrentAngle"_name, 0.0f);
    dom.set(motor, "DesiredAngle"_name, 0.0f);
    return true;
}

bool step_motor(Dom& dom, Id id) {
    const dod::dom::Instance& motor = dom.get(id);
    // Kept as a value because the property is overwritten below and the old angle is still needed
    // for the answer.
    const float current = tree::float_of(motor, "CurrentAngle"_name).value_or(0);
    const float angle = next_angle(current, tree::float_of(motor, "DesiredAngle"_name).value_or(0),
                                   tree::float_of(motor, "MaxVelocity"_name).value_or(kDefaultMaxVelocity));
    dom.set(id, "CurrentAngle"_name, angle);
    // Written even when the angle rests, since something else may have replaced the Transform
    // since the last step.
    dom.set(id, "Transform"_name, turn_about_z(angle));
    return std::abs(angle - current) > std::numeric_limits<float>::epsilon();
}

}  // namespace

std::span<const Attachment> attachments() {
    return kAttachments;
}

std::size_t build(Dom& dom, Id model) {
    std::size_t made = 0;
    for (const Attachment& attachment : attachments()) made += build_joint(dom, model, attachment);
    return made;
}

std::size_t build_every_rig(Dom& dom) {
    std::size_t made = 0;
    for (const Id model : character::every_character(dom)) made += build(dom, model);
    return made;
}

float next_angle(float current, float desired, float max_velocity) {
    const float stride = std::abs(max_velocity);
    // Landing on the target keeps the angle from swinging around it: from 0 to 0.25 with a stride
    // of 0.1 it goes 0.1, 0.2, 0.25.
    if (std::abs(desired - current) < stride) return desired;
    return desired - current > 0 ? current + stride : current - stride;
}

CFrame turn_about_z(float angle) {
    const float sine = std::sin(angle), cosine = std::cos(angle);
    return {.rotation = {cosine, -sine, 0, sine, cosine, 0, 0, 0, 1}};
}

std::size_t step(Dom& dom) {
    std::size_t moved = 0;
    for (const Id motor : character::every_motor(dom)) moved += step_motor(dom, motor);
    return moved;
}

}  // namespace script::rig
