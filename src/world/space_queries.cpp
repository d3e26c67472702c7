#include <algorithm>
#include <array>
#include <cmath>

#include "dod/geometry.h"
#include "world/space.h"

namespace world::space {
namespace {

using grid::Range;
using math::Box;
using math::Vec3;
using part::Part;

constexpr Vec3 kDown{0, -1, 0};
constexpr Vec3 kFloorProbes[] = {{0, 0, 0}, {1, 0, 0.5f}, {1, 0, -0.5f}, {-1, 0, 0.5f}, {-1, 0, -0.5f}};
/// How far the floor probes reach from the middle one.
constexpr Vec3 kFootprint{1, 0, 0.5f};
constexpr float kRayStride = grid::kCellSide / 2;

/// How far rounding may move a point computed from numbers as large as the box's, generously.
float rounding_margin(const Box& box) {
    const Vec3 largest = box.min.abs().max(box.max.abs());
    return 0.05f + 1e-5f * std::fmax(largest.x, std::fmax(largest.y, largest.z));
}

Box padded(const Box& box) {
    return box.grown(rounding_margin(box));
}

Box around_sphere(Vec3 centre, float radius) {
    return Box::around(centre, Vec3::splat(std::fmax(radius, 0.0f)));
}

void sort_unique(std::vector<Index>& indices) {
    std::ranges::sort(indices);
    indices.erase(std::ranges::unique(indices).begin(), indices.end());
}

bool is_castable(Vec3 origin, float max_distance) {
    return origin.is_finite() && std::isfinite(max_distance) && max_distance > 0;
}

bool reaches_into(const Part& part, const Box& box) {
    return box.contains(part.closest_point(box.centre()));
}

/// A ray of unit direction, and its best hit among the parts offered so far, in any order.
struct Cast {
    Vec3 origin;
    Vec3 direction;
    float max_distance = 0;
    std::optional<RayHit> best{};

    Vec3 at(float distance) const { return origin + direction * distance; }

    void offer(Index index, const Part& part) {
        const auto crossing = part.collidable ? part.raycast(origin, direction, max_distance) : std::nullopt;
        if (!crossing) return;
        const float distance = crossing->distance;
        if (!best || distance < best->distance || (distance == best->distance && index < best->index)) {
            best = RayHit{index, part.id, at(distance), crossing->normal, distance, part.friction};
        }
    }
};

/// Calls `visit` with the cells along the ray, nearest first, until none can beat the best hit.
///
/// Each stride takes the cells around a padded piece of the ray, so that a ray which grazes the edge of a
/// cell cannot slip past it by rounding.
template <typename Visit>
void march(const Cast& cast, float margin, Visit visit) {
    Range previous;
    for (float near = 0; near < cast.max_distance; near += kRayStride) {
        if (cast.best && cast.best->distance < near) return;
        const float far = std::fmin(near + kRayStride, cast.max_distance);
        const Range range = Range::covering(Box::spanning(cast.at(near), cast.at(far)).grown(margin));
        range.for_each([&](const grid::Cell& cell) {
            if (!previous.contains(cell)) visit(cell);
        });
        previous = range;
    }
}

}  // namespace

std::vector<Index> Space::nearby(Vec3 centre, float radius) const {
    std::vector<Index> found;
    const Range range = Range::covering(Box::around(centre, Vec3::splat(radius)));
    grid_.for_each_near(range, [&](Index index) { found.push_back(index); });
    sort_unique(found);
    return found;
}

void Space::gather(const Box& box, std::vector<Index>& found) const {
    found.clear();
    const Box reach = padded(box);
    grid_.for_each_near(Range::covering(reach), [&](Index index) {
        if (bounds_[index].overlaps(reach)) found.push_back(index);
    });
    sort_unique(found);
}

std::optional<RayHit> Space::raycast(Vec3 origin, Vec3 direction, float max_distance) const {
    const auto [x, y, z] = dod::types::Vector3{direction.x, direction.y, direction.z}.measurable();
    // A direction too long to square, or an infinite one, still has a way; one with a NaN in it has none.
    Cast cast{origin, Vec3{x, y, z}.direction_or_zero(), max_distance};
    if (cast.direction == Vec3{} || !is_castable(origin, max_distance)) return std::nullopt;
    const Box extent = Box::spanning(origin, cast.at(max_distance));
    const float margin = rounding_margin(extent);
    const Box reach = extent.grown(margin);
    const auto offer = [&](Index index) {
        if (bounds_[index].overlaps(reach)) cast.offer(index, parts_[index]);
    };
    // Marching does not pay for a ray longer than the grid, nor so far out that rounding outgrows a stride.
    if (max_distance / kRayStride > static_cast<float>(grid_.cell_count()) || margin > kRayStride) {
        grid_.for_each_near(Range::covering(reach), offer);
        return cast.best;
    }
    std::ranges::for_each(grid_.big_parts(), offer);
    march(cast, margin, [&](const grid::Cell& cell) { std::ranges::for_each(grid_.in_cell(cell), offer); });
    return cast.best;
}

std::optional<RayHit> Space::floor_under(Vec3 point, float max_distance) const {
    std::vector<Index> storage;
    return Neighbourhood(*this, storage).floor_under(point, max_distance);
}

std::vector<PartId> Space::touching(Vec3 point, float radius) const {
    if (!point.is_finite()) return {};
    std::vector<Index> candidates;
    gather(around_sphere(point, radius), candidates);
    std::vector<PartId> ids;
    for (const Index index : candidates) {
        if ((parts_[index].closest_point(point) - point).length() <= radius) ids.push_back(parts_[index].id);
    }
    return ids;
}

std::vector<PartId> Space::parts_in_box(Vec3 min, Vec3 max) const {
    const Box box{min, max};
    std::vector<Index> candidates;
    gather(box, candidates);
    std::vector<PartId> ids;
    for (const Index index : candidates) {
        if (parts_[index].collidable && reaches_into(parts_[index], box)) ids.push_back(parts_[index].id);
    }
    return ids;
}

std::optional<Push> Space::push_out(Vec3 centre, float radius) const {
    std::vector<Index> storage;
    return Neighbourhood(*this, storage).push_out(centre, radius);
}

void Neighbourhood::cover(const Box& region) {
    space_.gather(region, candidates_);
    std::erase_if(candidates_, [this](Index index) { return !space_.parts_[index].collidable; });
    covered_ = region;
}

template <typename Visit>
void Neighbourhood::for_each_collidable(const Box& box, Visit visit) {
    if (!covered_ || !covered_->contains(box.min) || !covered_->contains(box.max)) {
        // The next query is likely to be close to this one.
        constexpr float kSpare = 3;
        cover(box.grown(kSpare));
    }
    const Box reach = padded(box);
    for (const Index index : candidates_) {
        if (space_.bounds_[index].overlaps(reach)) visit(index, space_.parts_[index]);
    }
}

std::optional<RayHit> Neighbourhood::floor_under(Vec3 point, float max_distance) {
    if (!is_castable(point, max_distance)) return std::nullopt;
    std::array<Cast, std::size(kFloorProbes)> casts;
    std::ranges::transform(kFloorProbes, casts.begin(),
                           [&](Vec3 offset) { return Cast{point + offset, kDown, max_distance}; });
    const Box column{point - kFootprint + kDown * max_distance, point + kFootprint};
    for_each_collidable(column, [&](Index index, const Part& part) {
        for (Cast& cast : casts) {
            cast.offer(index, part);
        }
    });
    std::optional<RayHit> highest;
    for (const Cast& cast : casts) {
        // A corner that starts inside a part is brushing a wall. Standing on that would shoot up its side.
        if (!cast.best || (cast.best->distance == 0 && &cast != &casts.front())) continue;
        if (!highest || cast.best->point.y > highest->point.y) highest = cast.best;
    }
    return highest;
}

bool Neighbourhood::any_part_in(const Box& box) {
    bool found = false;
    for_each_collidable(box, [&](Index, const Part& part) { found = found || reaches_into(part, box); });
    return found;
}

std::optional<Push> Neighbourhood::push_out(Vec3 centre, float radius) {
    if (!centre.is_finite()) return std::nullopt;
    std::optional<part::Contact> deepest;
    for_each_collidable(around_sphere(centre, radius), [&](Index, const Part& part) {
        part::keep_deepest(deepest, part.sphere_contact(centre, radius));
    });
    if (!deepest) return std::nullopt;
    return Push{deepest->normal * deepest->depth, deepest->normal};
}

}  // namespace world::space
