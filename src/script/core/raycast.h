#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "dod/dom.h"
#include "script/values/ray.h"

/// The rays that scripts cast. They meet the boxes stored in the tree, not the simulated world.
namespace script::raycast {

using values::Vector3;

/// Where a ray enters a box.
struct Entry {
    /// Of the face: 0, 1 or 2 for X, Y or Z.
    std::size_t axis;
    /// In lengths of the direction; 0 from inside the box.
    float t;
    /// Of the face: -1 or 1.
    float side;
};

/// Tests a ray of any reach against an axis-aligned box.
std::optional<Entry> slab(Vector3 origin, Vector3 direction, Vector3 centre, Vector3 half_extents);

/// What a cast found.
struct Hit {
    /// None for a miss.
    std::optional<dod::Id> part;
    /// For a miss the far end of the ray: the origin plus the direction, or 1e-4 along a shorter one.
    Vector3 point;
    /// Outward, in world space; zero for a miss.
    Vector3 normal;
};

/// The boxes of all live BaseParts that have a frame and a size and that collide, wherever they are in the
/// tree.
class Boxes {
public:
    /// The nearest box within the length of the direction, the lowest id among equals; a direction too long
    /// to square reaches as far as its length, and an infinite one without end. Passes over the ignored
    /// instances and all below them. First catches up with what was written since the last cast.
    Hit cast(const dod::dom::Dom& dom, const values::Ray& ray, const std::unordered_set<dod::Id>& ignored);

private:
    struct Box {
        dod::types::CFrame frame;
        Vector3 half_extents;
        /// No point of the box is further from its centre.
        float radius;
        dod::Id part;
    };

    static std::optional<Box> read(const dod::dom::Dom& dom, dod::Id part);
    void catch_up(const dod::dom::Dom& dom);
    void refresh(const dod::dom::Dom& dom, dod::Id part);
    void remove(dod::Id part);

    /// In no order.
    std::vector<Box> boxes_;
    std::unordered_map<dod::Id, std::size_t> positions_;
    dod::dom::Revision seen_ = 0;
};

}  // namespace script::raycast
