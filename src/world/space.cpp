/*
 * Keeps the parts in a dense array, with a list of boxes of the same length, a map from id to
 * index, and a grid that works on indices. Insertion, replacement and removal must update all of
 * these together, and index_part refreshes the box and the grid entry after a part changes. A
 * removal may give the last part a new index, so ids are the lasting handles.
 */
#include "world/space.h"

#include <algorithm>
#include <limits>

#include "world/bounds_check.h"

namespace world::space {

using math::Box;
using math::Vec3;
using part::Part;

PartId Space::insert(Part part) {
    if (part.id == 0) part.id = fresh_id();
    last_id_ = std::max(last_id_, part.id);
    if (!replace(part)) {
        const auto index = static_cast<Index>(parts_.size());
        by_id_.emplace(part.id, index);
        parts_.push_back(part);
        // The box must exist before index_part writes to it.
        bounds_.emplace_back();
        index_part(index);
    }
    return part.id;
}

PartId Space::fresh_id() {
    if (last_id_ < std::numeric_limits<PartId>::max()) return last_id_ + 1;
    // A server may use the very last id. Counting on from there would overwrite parts, so fill the gaps.
    do {
        // The search skips 0 because insert takes that id as a request for a new one.
        ++last_spare_id_;
    } while (last_spare_id_ == 0 || by_id_.contains(last_spare_id_));
    return last_spare_id_;
}

const Part* Space::get(PartId id) const {
    const auto found = by_id_.find(id);
    return found == by_id_.end() ? nullptr : &parts_[found->second];
}

bool Space::replace(const Part& part) {
    const auto found = by_id_.find(part.id);
    if (found == by_id_.end()) return false;
    parts_[found->second] = part;
    index_part(found->second);
    return true;
}

std::optional<Part> Space::remove(PartId id) {
    const auto entry = by_id_.extract(id);
    if (entry.empty()) return std::nullopt;
    const Index index = entry.mapped();
    const auto last = static_cast<Index>(parts_.size() - 1);
    const Part removed = parts_[index];
    // The last index is about to vanish, so it leaves the grid in either case. Removing index 1 of
    // 4 moves part 3 into slot 1, points its id there and indexes slot 1 afresh.
    unindex_part(last);
    if (index != last) {
        parts_[index] = parts_[last];
        by_id_[parts_[index].id] = index;
        index_part(index);
    }
    parts_.pop_back();
    bounds_.pop_back();
    return removed;
}

void Space::clear() {
    *this = Space();
}

void Space::index_part(Index index) {
    check_index(index, parts_.size());
    const Part& part = parts_[index];
    if (!part.is_finite()) {
        // The old box stays in bounds_; leaving the grid is what hides the part.
        grid_.leave(index);
        return;
    }
    bounds_[index] = part.bounds();
    // The cube around the bounding sphere stays the same however the part turns.
    const Box cube = Box::around(part.position, Vec3::splat(part.bounding_radius()));
    grid_.enter(index, grid::Range::covering(cube));
}

void Space::unindex_part(Index index) {
    check_index(index, parts_.size());
    grid_.leave(index);
}

}  // namespace world::space
