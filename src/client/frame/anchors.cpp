/*
 * Finds the world position of an instance by climbing to the nearest part above it.
 */
#include "client/frame/anchors.h"

#include <vector>

#include "base/result.h"
#include "script/reflection/classes.h"

namespace client {

std::optional<world::math::Vec3> Anchors::position_of(dod::Id id) {
    const dod::dom::Instance& part = dom_.get(TRY_OR(std::nullopt, part_above(id)));
    // The position in the frame is preferred, and the separate one is read only without it.
    const auto* frame = part.get_if<dod::types::CFrame>("CFrame"_name);
    const auto* stored = frame ? &frame->position : part.get_if<dod::types::Vector3>("Position"_name);
    if (stored == nullptr) return std::nullopt;
    const world::math::Vec3 position{stored->x, stored->y, stored->z};
    return position.is_finite() ? std::optional(position) : std::nullopt;
}

std::optional<dod::Id> Anchors::part_above(dod::Id id) {
    std::vector<dod::Id> passed;
    // The climb begins at the parent, so a part is never its own anchor.
    std::optional<dod::Id> above = dom_.get(id).parent;
    while (above && !script::classes::is_a(dom_.get(*above).class_name, "BasePart"_name)) {
        if (const auto known = known_.find(*above); known != known_.end()) {
            above = known->second;
            break;
        }
        passed.push_back(*above);
        above = dom_.get(*above).parent;
    }
    // Everything passed on the way gets the same answer, even when that is none, so siblings asked
    // later need a single lookup.
    for (const dod::Id ancestor : passed) known_.emplace(ancestor, above);
    return above;
}

}  // namespace client
