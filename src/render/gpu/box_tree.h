#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "render/gpu/volume.h"
#include "world/math.h"

namespace render::gpu {

/// A list of boxes under a hierarchy of bounds. Where neighbours in the list are neighbours in space, a query
/// costs what lies along its edge and not what lies inside or outside.
class BoxTree {
public:
    /// The boxes from `first` up to, but without, `end`.
    struct Range {
        std::size_t first = 0;
        std::size_t end = 0;
    };

    explicit BoxTree(std::vector<world::math::Box> boxes = {});

    /// Replaces one box.
    void set(std::size_t index, const world::math::Box& box);

    /// Calls `found`, in order, with ranges that make up the boxes of `among` that meet the volume.
    void find(Range among, const Volume& volume, const std::function<void(Range)>& found) const;

    /// How far the point is from the nearest box of `among`; infinite without any.
    float distance_from(Range among, world::math::Vec3 point) const {
        return nearest_to(among, point).distance;
    }

    struct Nearest {
        /// Infinite when `among` is empty or no box is a finite distance away, as from a point that is not a
        /// number or is infinitely far.
        float distance = 0;
        /// The index of the nearest box, or the guess when the distance is infinite.
        std::size_t box = 0;
    };

    /// Like `distance_from`, and says which box that is. A guess at the nearest box only makes it quicker,
    /// and is ignored unless it is among them.
    Nearest nearest_to(Range among, world::math::Vec3 point, std::size_t guess = 0) const;

private:
    world::math::Box bounds_of_children(std::size_t level, std::size_t node) const;

    /// Offers each node that covers some of `among` to `enter`, and then its children if that answers true.
    void descend(Range among, const auto& enter) const;

    /// The boxes themselves come first, and a single root last.
    std::vector<std::vector<world::math::Box>> levels_;
};

}  // namespace render::gpu
