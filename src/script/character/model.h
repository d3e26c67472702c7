#pragma once

#include <optional>
#include <vector>

#include "dod/dom.h"

/// Finding, copying and turning character models.
namespace script::character {

/// What the player's Character refers to.
std::optional<dod::Id> character_of(const dod::dom::Dom& dom, dod::Id player);

/// The model's HumanoidRootPart, or else its Torso.
std::optional<dod::Id> root_of(const dod::dom::Dom& dom, dod::Id model);

/// Whether a child of the model is a Humanoid.
bool has_humanoid(const dod::dom::Dom& dom, dod::Id model);

/// Takes a character out of the place. Scripts can still read it, but frames spend nothing on its rig until
/// it has a parent again.
void set_aside(dod::dom::Dom& dom, dod::Id model);

/// The parent of each live Humanoid that is not set aside, in the order of their ids. A model with two is
/// listed twice.
std::vector<dod::Id> every_character(const dod::dom::Dom& dom);

/// Every live Motor6D in id order, but for those in the parts of a character that is set aside.
std::vector<dod::Id> every_motor(const dod::dom::Dom& dom);

/// Copies a branch. Refs into it are made to name the copies, and its scripts are yet to be started.
dod::Id copy_within(dod::dom::Dom& dom, dod::Id top, std::optional<dod::Id> parent);

/// Copies in all of another tree and answers the copies of its roots. Refs name the copies, or nothing.
std::vector<dod::Id> graft(dod::dom::Dom& dom, const dod::dom::Dom& source, std::optional<dod::Id> parent);

/// Turns the whole model about its root part, until that has the identity rotation.
void face_the_default_way(dod::dom::Dom& dom, dod::Id model);

}  // namespace script::character
