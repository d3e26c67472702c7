/*
 * Casts rays against a cached list of boxes that is brought up to date from the tree's record of
 * changes at the start of a cast. Each box first faces a cheap test against the sphere around it,
 * and then the exact slab test in its own space, where it is aligned to the axes. The reach
 * shrinks to the nearest hit so far, so later boxes have less and less room to count. The list and
 * the map of positions describe each other and must change together.
 */
#include "script/core/raycast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "base/result.h"
#include "script/core/tree.h"
#include "script/reflection/classes.h"
#include "script/values/cframe.h"

namespace script::raycast {
namespace {

using dod::Id;
using dod::dom::Dom;
using values::CFrame;
using values::dot;
using values::is_finite;
using values::operator+;
using values::operator-;
using values::operator*;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kShortestReach = 1e-4f;
/// A component of the direction below this runs along the faces across that axis.
constexpr float kParallel = 1e-6f;
constexpr float kLeastDeterminant = 1e-6f;

bool is_part(dod::Name class_name) {
    return classes::is_a(class_name, "BasePart"_name);
}

// Says whether a change can alter what `read` returns. A part's place in the tree doesn't matter
// to its box, as `is_ignored` looks up the parents afresh in each cast.
bool shapes_a_box(const dod::dom::Change& change) {
    using enum dod::dom::Change::Kind;
    if (change.kind != Property) return change.kind == Inserted || change.kind == Destroyed;
    static const dod::Name kShaping[] = {"CFrame"_name, "CoordinateFrame"_name, "size"_name, "Size"_name,
                                         "CanCollide"_name};
    return std::ranges::count(kShaping, change.property) > 0;
}

using Axes = std::array<Vector3, 3>;

Axes axes_of(const CFrame& frame) {
    return {values::right_vector(frame), values::up_vector(frame), -values::look_vector(frame)};
}

/// Whether the axes keep lengths to well within a hundredth.
bool are_orthonormal(const Axes& axes) {
    const auto& [x, y, z] = axes;
    const float errors[] = {dot(x, x) - 1, dot(y, y) - 1, dot(z, z) - 1, dot(x, y), dot(y, z), dot(z, x)};
    return std::ranges::all_of(errors, [](float error) { return std::abs(error) < 1e-3f; });
}

/// Whether a unit ray comes that close to the point within its reach. Leaves room for rounding, so that it
/// never refuses a box that `slab` would take.
bool comes_near(const values::Ray& ray, float reach, Vector3 point, float radius) {
    const Vector3 to_point = point - ray.origin;
    const float along = std::clamp(dot(to_point, ray.direction), 0.0f, reach);
    const Vector3 aside = to_point - ray.direction * along;
    const float room = radius * 1.01f + along * 1e-4f + 1e-3f;
    return dot(aside, aside) <= room * room;
}

bool is_ignored(const Dom& dom, Id part, const std::unordered_set<Id>& ignored) {
    // Starts at the part itself, so ignoring a part works like ignoring one of its ancestors. An
    // empty set skips the walk.
    for (std::optional<Id> at = part; at && !ignored.empty(); at = dom.get(*at).parent) {
        if (ignored.contains(*at)) return true;
    }
    return false;
}

std::array<float, 3> components(Vector3 v) {
    return {v.x, v.y, v.z};
}

/// Where a ray that meets nothing ends. Adding the direction itself keeps an infinite or overflowing one
/// exact, where the unit direction times the length would give NaN.
Vector3 far_end(const values::Ray& ray, const values::Ray& unit, float length) {
    if (length < kShortestReach) return unit.origin + unit.direction * kShortestReach;
    return ray.origin + ray.direction;
}

}  // namespace

// Cuts the ray's line with the pair of faces across each axis, and keeps the latest entry and the
// earliest exit; the line meets the box only while the entry isn't after the exit. With a start of
// -5, a half extent of 1 and a step of 1, the faces lie at 4 and 6, so it enters at 4 through the
// side -1.
std::optional<Entry> slab(Vector3 origin, Vector3 direction, Vector3 centre, Vector3 half_extents) {
    const auto start = components(origin - centre), step = components(direction),
               half = components(half_extents);
    Entry entry{.axis = 0, .t = -kInfinity, .side = 1};
    float exit = kInfinity;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        if (std::abs(step[axis]) < kParallel) {
            // A ray that runs along these faces never crosses them, so it is either between them
            // all the way or misses. Skipping the axis also avoids dividing by almost zero.
            if (std::abs(start[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float low = (-half[axis] - start[axis]) / step[axis];
        const float high = (half[axis] - start[axis]) / step[axis];
        // The strict comparison leaves a tie, such as a hit on an edge, to the lower axis.
        if (const float near = std::fmin(low, high); near > entry.t)
            entry = {axis, near, low < high ? -1.0f : 1.0f};
        exit = std::fmin(exit, std::fmax(low, high));
        if (entry.t > exit) return std::nullopt;
    }
    // The whole box lies behind the start. A negative entry with an exit ahead means a start
    // inside: t becomes 0, while axis and side still name the face behind.
    if (exit < 0) return std::nullopt;
    entry.t = std::fmax(entry.t, 0.0f);
    return entry;
}

Hit Boxes::cast(const Dom& dom, const values::Ray& ray, const std::unordered_set<Id>& ignored) {
    const values::Ray unit = ray.unit();
    const float length = ray.direction.length();
    // Even a direction of zero length gets this small reach, so it can still find a box around its
    // origin.
    float reach = std::fmax(length, kShortestReach);
    Hit hit{.point = far_end(ray, unit, length)};
    // Squares cannot cancel, so only a NaN component makes the length NaN: such a ray has no way to go.
    if (!is_finite(ray.origin) || std::isnan(length)) return hit;

    catch_up(dom);
    for (const Box& box : boxes_) {
        if (!comes_near(unit, reach, box.frame.position, box.radius)) continue;
        const std::optional<Entry> entry =
            slab(values::point_to_object_space(box.frame, unit.origin),
                 values::vector_to_object_space(box.frame, unit.direction), {}, box.half_extents);
        // An entry exactly at the full reach still counts while nothing is hit. After that an
        // equal distance goes to the lower id, so the result doesn't depend on the order of the
        // boxes, which removals shuffle.
        if (!entry || entry->t > reach || (entry->t == reach && hit.part && *hit.part < box.part)) continue;
        // Comes last because it may climb the whole tree, and must come before the reach shrinks,
        // or an ignored part would hide those behind it.
        if (is_ignored(dom, box.part, ignored)) continue;

        std::array<float, 3> face{};
        face[entry->axis] = entry->side;
        reach = entry->t;
        hit = {box.part, unit.origin + unit.direction * reach,
               values::vector_to_world_space(box.frame, {face[0], face[1], face[2]})};
    }
    return hit;
}

std::optional<Boxes::Box> Boxes::read(const Dom& dom, Id part) {
    const dod::dom::Instance& instance = dom.get(part);
    if (instance.destroyed || !instance.get_or("CanCollide"_name, true)) return std::nullopt;
    const CFrame frame = TRY_OR(std::nullopt, tree::placement(instance));
    // `size` wins where both names are present.
    const auto* size = instance.get_if<Vector3>(instance.get("size"_name) ? "size"_name : "Size"_name);
    if (!size) return std::nullopt;

    // A box that holds a NaN, or is folded flat by its frame, would stop every ray where it starts.
    const Axes axes = axes_of(frame);
    const Vector3 half_extents = size->abs() * 0.5f;
    const float radius = values::magnitude(half_extents);
    if (std::isnan(radius) || !is_finite(frame.position) || !std::ranges::all_of(axes, is_finite) ||
        std::abs(dot(axes[0], values::cross(axes[1], axes[2]))) < kLeastDeterminant) {
        return std::nullopt;
    }
    // A frame that stretches could carry corners beyond the radius, so such a box gets an infinite
    // one, and `comes_near` leaves it to `slab`.
    return Box{frame, half_extents, are_orthonormal(axes) ? radius : kInfinity, part};
}

// Replays the changes since the last visit, or rebuilds everything when the tree can't list them.
// A refresh reads the part as it is now, so repeated changes to one part end in the same box.
void Boxes::catch_up(const Dom& dom) {
    if (const auto changes = dom.changes_since(seen_)) {
        for (const dod::dom::Change& change : *changes) {
            if (shapes_a_box(change) && is_part(dom.get(change.id).class_name)) refresh(dom, change.id);
        }
    } else {
        boxes_.clear();
        positions_.clear();
        for (const dod::Name class_name : dom.class_names()) {
            if (!is_part(class_name)) continue;
            for (const Id part : dom.of_class(class_name)) refresh(dom, part);
        }
    }
    seen_ = dom.revision();
}

void Boxes::refresh(const Dom& dom, Id part) {
    const std::optional<Box> box = read(dom, part);
    if (!box) return remove(part);
    // The size before the append is the index that a new box will get; a known part keeps its
    // slot.
    const auto [entry, is_new] = positions_.try_emplace(part, boxes_.size());
    (is_new ? boxes_.emplace_back() : boxes_[entry->second]) = *box;
}

void Boxes::remove(Id part) {
    const auto entry = positions_.find(part);
    if (entry == positions_.end()) return;
    // Fills the gap with the last box, so nothing else moves: removing the first of three puts the
    // third at index 0. The position is corrected before the pop, while the last box can still be
    // read, and the entry is erased last because both steps use it.
    boxes_[entry->second] = boxes_.back();
    positions_.at(boxes_.back().part) = entry->second;
    boxes_.pop_back();
    positions_.erase(entry);
}

}  // namespace script::raycast
