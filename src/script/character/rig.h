#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "dod/dom.h"

/// Motor6D joints. A frame builds the missing ones, steps their angles, lets the animation tracks overwrite
/// their Transforms, and then places the parts.
namespace script::rig {

/// One joint of the classic body.
struct Attachment {
    std::string_view name;
    std::string_view part0;
    std::string_view part1;
    dod::types::CFrame c0;
    dod::types::CFrame c1;
};

/// The six of them, from the root outwards.
std::span<const Attachment> attachments();

/// Makes each classic joint that the model has the parts for and lacks. Answers how many it made.
std::size_t build(dod::dom::Dom& dom, dod::Id model);

/// Does so for every character.
std::size_t build_every_rig(dod::dom::Dom& dom);

/// One frame's step towards the desired angle, no longer than the size of the velocity.
float next_angle(float current, float desired, float max_velocity);

/// The Transform of a motor at that angle in radians.
dod::types::CFrame turn_about_z(float angle);

/// Steps every Motor6D's angle and sets its Transform from that. Answers how many angles moved.
std::size_t step(dod::dom::Dom& dom);

/// Where a joint at rest holds its Part1.
dod::types::CFrame child_in_parent(const dod::types::CFrame& part0, const dod::types::CFrame& c0,
                                   const dod::types::CFrame& c1);

/// Places the Part1 of every Motor6D in the tree, in id order, and answers how many parts that were. A joint
/// that comes before the one that places its Part0 sees where that part stood before.
std::size_t pose(dod::dom::Dom& dom);

/// One `pose` of the joints in that model alone.
void pose_model(dod::dom::Dom& dom, dod::Id model);

/// The result of one `pose` for each character, and the sum of their answers. Costs no more than one where
/// the joints are in order.
std::size_t pose_every_rig(dod::dom::Dom& dom);

}  // namespace script::rig
