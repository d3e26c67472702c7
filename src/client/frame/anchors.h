#pragma once

#include <optional>
#include <unordered_map>

#include "dod/dom.h"
#include "world/math.h"

namespace client {

/// Tells where in the world sounds and emitters are. It remembers each ancestor, so that deep trees cost
/// linear time.
class Anchors {
public:
    /// Nothing in the tree may be reparented while this lives.
    explicit Anchors(const dod::dom::Dom& dom) : dom_(dom) {}

    /// The position of the nearest part above the instance; none without a part, or when that has no finite
    /// one.
    std::optional<world::math::Vec3> position_of(dod::Id id);

private:
    std::optional<dod::Id> part_above(dod::Id id);

    const dod::dom::Dom& dom_;
    std::unordered_map<dod::Id, std::optional<dod::Id>> known_;
};

}  // namespace client
