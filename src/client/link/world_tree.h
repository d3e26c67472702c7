#pragma once

#include <cstddef>
#include <unordered_map>

#include "dod/dom.h"
#include "world/space.h"

/// What scripts get to see of the server's world.
namespace client::connection {

/// Keeps one Part in the Workspace for each part of the world.
class GroundParts {
public:
    /// Makes the Parts agree with the space. A part that stays keeps its instance.
    void mirror(dod::dom::Dom& dom, const world::space::Space& space);

private:
    std::unordered_map<world::part::PartId, dod::Id> instances_;
};

/// Copies content under the DataModel, and answers how many roots it had. A root gives its children to a
/// service of the same class and name, where there is one.
std::size_t merge_content(dod::dom::Dom& dom, const dod::dom::Dom& content);

}  // namespace client::connection
