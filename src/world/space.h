#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "world/grid.h"
#include "world/math.h"
#include "world/part.h"

namespace world::space {

using grid::Index;
using part::PartId;

/// Studs per second squared.
inline constexpr float kGravity = 196.20001f;

/// The part that a ray met first.
struct RayHit {
    Index index = 0;
    PartId id = 0;
    math::Vec3 point;
    /// Of unit length, or zero for a ray that starts at a ball's centre.
    math::Vec3 normal;
    float distance = 0;
    float friction = 0;

    bool operator==(const RayHit&) const = default;
};

/// The move that frees a sphere from the part it is deepest in.
struct Push {
    math::Vec3 push;
    math::Vec3 normal;

    bool operator==(const Push&) const = default;
};

/// The simulated parts of one place, found by id and by position.
///
/// Lists come back in index order, and ties go to the lower index. A part that is not finite is kept, but
/// no query meets it; a query from a point that is not finite meets nothing.
class Space {
public:
    /// Adds the part, or replaces the one of the same id, and returns its id. Id 0 is given a new one.
    PartId insert(part::Part part);

    /// The part of this id, or null. The pointer lasts until the next insert or removal.
    const part::Part* get(PartId id) const;

    /// Overwrites the part of the same id, which keeps its index. False if there is none.
    bool replace(const part::Part& part);

    /// Takes a part out. The last part moves into its index.
    std::optional<part::Part> remove(PartId id);

    /// Forgets every part and starts the automatic ids again at 1.
    void clear();

    /// Every part, by index.
    std::span<const part::Part> parts() const { return parts_; }

    /// The highest id seen since the space was made or cleared.
    PartId last_id() const { return last_id_; }

    /// Enters a part in the grid where it now is. An index outside `parts()` is fatal.
    void index_part(Index index);

    /// Hides a part from the queries until it is indexed again. An index outside `parts()` is fatal.
    void unindex_part(Index index);

    /// The parts listed in the cells around a sphere, and the big parts.
    std::vector<Index> nearby(math::Vec3 centre, float radius) const;

    /// Fills `found` with the parts whose bounds come within rounding error of the box. Unlike `nearby`
    /// it culls, and it allocates nothing once `found` is large enough.
    void gather(const math::Box& box, std::vector<Index>& found) const;

    /// The nearest collidable part along a ray. The direction may have any length but a tiny one, infinite
    /// too.
    std::optional<RayHit> raycast(math::Vec3 origin, math::Vec3 direction, float max_distance) const;

    /// The highest hit of five downward rays, from the point and the corners of a 2 by 1 footprint.
    /// A corner that lies inside a part does not count.
    std::optional<RayHit> floor_under(math::Vec3 point, float max_distance) const;

    /// The parts, collidable or not, that come within `radius` of the point.
    std::vector<PartId> touching(math::Vec3 point, float radius) const;

    /// The collidable parts whose closest point to the box's centre lies in the box.
    std::vector<PartId> parts_in_box(math::Vec3 min, math::Vec3 max) const;

    /// The way out of the sphere's deepest overlap with a collidable part.
    std::optional<Push> push_out(math::Vec3 centre, float radius) const;

    /// Lets the loose parts fall and bounce off pinned ones for `dt` seconds. Returns those that moved.
    std::vector<PartId> step_bodies(float dt);

    /// Adds to the velocity of the loose, collidable parts within `radius` of the point, and returns them.
    std::vector<PartId> shove(math::Vec3 point, math::Vec3 velocity_change, float radius);

private:
    friend class Neighbourhood;

    PartId fresh_id();

    std::vector<part::Part> parts_;
    // Kept apart from the parts, so that culling reads a few bytes of each.
    std::vector<math::Box> bounds_;
    std::unordered_map<PartId, Index> by_id_;
    grid::Grid grid_;
    PartId last_id_ = 0;
    // How far the search for unused ids has come, once `last_id_` can grow no more.
    PartId last_spare_id_ = 0;
};

/// Answers a run of small queries about one spot from one visit to the grid, made again when they stray.
///
/// The answers are those of the space, which must not change while this object lives.
class Neighbourhood {
public:
    /// `storage` is overwritten; a caller that keeps it between uses allocates nothing.
    Neighbourhood(const Space& space, std::vector<Index>& storage) : space_(space), candidates_(storage) {}

    /// As `Space::floor_under`.
    std::optional<RayHit> floor_under(math::Vec3 point, float max_distance);

    /// Whether `Space::parts_in_box` would find a part.
    bool any_part_in(const math::Box& box);

    /// As `Space::push_out`.
    std::optional<Push> push_out(math::Vec3 centre, float radius);

private:
    /// Makes the collidable parts around the region the candidates.
    void cover(const math::Box& region);

    /// Calls `visit(index, part)`, in index order, for the collidable parts that may reach into the box.
    template <typename Visit>
    void for_each_collidable(const math::Box& box, Visit visit);

    const Space& space_;
    std::vector<Index>& candidates_;
    std::optional<math::Box> covered_;
};

}  // namespace world::space
