/*
 * Answers which boxes meet a volume, and which box is nearest a point, from a four-way tree kept
 * as one flat array per level. The constructor builds levels up to a single root, `set` renews one
 * path through them, and both queries hand `descend` a function that decides which nodes to open.
 * Parents and children are found by shifting indices, so no links are stored.
 */
#include "render/gpu/box_tree.h"

#include <algorithm>
#include <limits>

#include "render/scene/geometry.h"

namespace render::gpu {
namespace {

using world::math::Box;

/// A node has four children.
constexpr std::size_t kBitsPerLevel = 2;

}  // namespace

BoxTree::BoxTree(std::vector<Box> boxes) {
    levels_.push_back(std::move(boxes));
    while (levels_.back().size() > 1) {
        // A quarter of the level below, rounded up: 9 boxes get (8 >> 2) + 1 = 3 parents, and
        // those get 1 root. An empty list never comes here, where size - 1 would wrap.
        std::vector<Box> parents(((levels_.back().size() - 1) >> kBitsPerLevel) + 1);
        for (std::size_t node = 0; node < parents.size(); ++node) {
            parents[node] = bounds_of_children(levels_.size(), node);
        }
        levels_.push_back(std::move(parents));
    }
}

Box BoxTree::bounds_of_children(std::size_t level, std::size_t node) const {
    const std::vector<Box>& below = levels_[level - 1];
    const std::size_t first = node << kBitsPerLevel;
    // The last node may have fewer than four children: of 9 boxes, node 2 holds only box 8.
    const std::size_t end = std::min((node + 1) << kBitsPerLevel, below.size());
    Box bounds = below[first];
    for (std::size_t child = first + 1; child < end; ++child) bounds = joined(bounds, below[child]);
    return bounds;
}

void BoxTree::set(std::size_t index, const Box& box) {
    levels_[0][index] = box;
    for (std::size_t level = 1; level < levels_.size(); ++level) {
        // Box 6 has parent 1, whose parent is 0. Bounds are joined afresh from the children, so
        // they can shrink as well as grow.
        index >>= kBitsPerLevel;
        levels_[level][index] = bounds_of_children(level, index);
    }
}

void BoxTree::descend(Range among, const auto& enter) const {
    const auto visit = [&](const auto& self, std::size_t level, std::size_t node) -> void {
        const std::size_t shift = level * kBitsPerLevel;
        const Range covered{std::max(node << shift, among.first), std::min((node + 1) << shift, among.end)};
        // The empty range is tested first because `node` may lie past the end of its level. This
        // holds as long as `among` ends within the list. `enter` must answer false for a leaf,
        // which has no level below it.
        if (covered.first >= covered.end || !enter(levels_[level][node], covered, level == 0)) return;
        for (std::size_t child = node << kBitsPerLevel; child < (node + 1) << kBitsPerLevel; ++child) {
            self(self, level - 1, child);
        }
    };
    visit(visit, levels_.size() - 1, 0);
}

void BoxTree::find(Range among, const Volume& volume, const std::function<void(Range)>& found) const {
    descend(among, [&](const Box& bounds, Range covered, bool is_leaf) {
        if (!volume.meets(bounds)) return false;
        if (!is_leaf && !volume.holds(bounds)) return true;
        found(covered);
        return false;
    });
}

BoxTree::Nearest BoxTree::nearest_to(Range among, world::math::Vec3 point, std::size_t guess) const {
    const auto distance_to = [&](const Box& bounds) {
        return (point.clamp(bounds.min, bounds.max) - point).length();
    };
    // Starting from a box that is already near leaves most of the tree unvisited.
    Nearest nearest{std::numeric_limits<float>::infinity(), guess};
    // Compared as any box is, so that a point that is not a number stays infinitely far from all.
    if (among.first <= guess && guess < among.end)
        nearest.distance = std::min(nearest.distance, distance_to(levels_[0][guess]));
    descend(among, [&](const Box& bounds, Range covered, bool is_leaf) {
        const float distance = distance_to(bounds);
        // Bounds are never farther than the boxes inside them, so a node at or beyond the best
        // distance can be skipped whole.
        if (is_leaf && distance < nearest.distance) nearest = {distance, covered.first};
        return !is_leaf && distance < nearest.distance;
    });
    return nearest;
}

}  // namespace render::gpu
