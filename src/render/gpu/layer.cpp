#include "render/gpu/layer.h"

#include <functional>
#include <map>
#include <tuple>

#include "render/scene/geometry.h"

namespace render::gpu {
namespace {

using world::math::Box;
using world::math::Vec3;

constexpr std::uint32_t kClusterSize = 16;

// A layer of fewer clusters than this is culled again for each view, since that costs less than remembering.
constexpr std::size_t kFewClusters = 256;

// How far a view may move and still take the runs found for an earlier one, and how much farther those were
// looked for, so that rounding at the corners never leaves out what the view meets.
constexpr float kReach = 0.4f;
constexpr float kMargin = 0.5f;

// The queries that one frame makes of a layer: three stages of the view and each shadow cascade, with room.
constexpr std::size_t kRecalled = 8;

// How many more calls than it has looks a layer may spend on leaving out what cannot be seen.
constexpr std::size_t kSpareCalls = 4;
constexpr std::size_t kSpareShadowCalls = 2;

// How something looks to the sun.
Look shape_of(const Look& look) {
    return {.shader = Shader::Shadow, .mirrored = look.mirrored, .mesh = look.mesh};
}

// The bits of a number up to 65535, with two zeros after each.
std::uint64_t spread(std::uint64_t bits) {
    bits = (bits | bits << 16) & 0x0000ff0000ff;
    bits = (bits | bits << 8) & 0x00f00f00f00f;
    bits = (bits | bits << 4) & 0x0c30c30c30c3;
    return (bits | bits << 2) & 0x249249249249;
}

// Things that are near each other get near numbers. Floors and other giants come last: they would swell any
// cluster, and what stands on them hides many of their pixels.
std::uint64_t place_in_order(const Box& bounds) {
    const Vec3 extent = bounds.max - bounds.min;
    const std::uint64_t is_giant = extent.dot(extent) > 128 * 128;
    const Vec3 cell = (bounds.centre() / 4 + Vec3::splat(32768)).clamp({}, Vec3::splat(65535));
    const auto bits = [](float coordinate) { return spread(static_cast<std::uint64_t>(coordinate)); };
    return is_giant << 48 | bits(cell.x) << 2 | bits(cell.z) << 1 | bits(cell.y);
}

// Joins runs of one look across all but the `spare` widest gaps.
void bridge_gaps(std::vector<Run>& runs, std::size_t from, std::size_t spare) {
    std::vector<std::pair<std::uint32_t, std::size_t>> gaps;
    for (std::size_t next = from + 1; next < runs.size(); ++next) {
        const Run& before = runs[next - 1];
        if (before.look == runs[next].look)
            gaps.emplace_back(runs[next].first - before.first - before.count, next);
    }
    if (gaps.size() <= spare) return;
    const auto first_bridged = gaps.begin() + static_cast<std::ptrdiff_t>(spare);
    std::ranges::nth_element(gaps, first_bridged, std::greater());
    std::ranges::sort(first_bridged, gaps.end(), std::greater(), [](const auto& gap) { return gap.second; });
    for (const auto& [width, next] : std::span(first_bridged, gaps.end())) {
        runs[next - 1].count += width + std::exchange(runs[next].count, 0);
    }
    std::erase_if(runs, [](const Run& run) { return run.count == 0; });
}

}  // namespace

void Layer::rebuild(std::span<const std::optional<Item>> items, FrameStats& stats) {
    forget();
    // Looks keep the order in which the list first shows them, so that later decals lie over earlier ones.
    // Those of one shape stay together, because the shadow pass draws them as one.
    std::map<Look, std::uint32_t> ranks;
    const auto rank_of = [&](const Look& look) {
        return ranks.try_emplace(look, ranks.size()).first->second;
    };
    std::vector<std::tuple<Stage, std::uint32_t, std::uint32_t, std::uint64_t, std::uint32_t>> order;
    order.reserve(items.size());
    for (std::uint32_t index = 0; index < items.size(); ++index) {
        if (!items[index]) continue;
        const Look& look = items[index]->look;
        order.emplace_back(look.stage, rank_of(shape_of(look)), rank_of(look),
                           place_in_order(items[index]->bounds), index);
    }
    std::ranges::sort(order);

    items_.clear();
    items_.reserve(order.size());
    clusters_.clear();
    slots_.assign(items.size(), std::nullopt);
    std::vector<Record> records;
    records.reserve(order.size());
    for (const auto& [stage, shape_rank, look_rank, place, index] : order) {
        const Item& item = *items[index];
        const auto slot = static_cast<std::uint32_t>(items_.size());
        if (slot == 0 || clusters_.back().count == kClusterSize || items_.back().look != item.look)
            clusters_.push_back({.first = slot});
        ++clusters_.back().count;
        slots_[index] = slot;
        items_.push_back(item);
        if (stage != Stage::Translucent) records.push_back(item.record);
    }
    index_clusters();
    fill(records_, GL_ARRAY_BUFFER, std::as_bytes(std::span(records)), GL_DYNAMIC_DRAW);
    stats.geometry_bytes += records.size() * sizeof(Record);
}

bool Layer::patch(std::uint32_t index, const std::optional<Item>& item, FrameStats& stats) {
    forget();
    if (!item || !slots_[index]) return !item && !slots_[index];
    const std::uint32_t slot = *slots_[index];
    if (items_[slot].look != item->look) return false;

    items_[slot] = *item;
    const auto cluster = std::prev(std::ranges::upper_bound(clusters_, slot, {}, &Cluster::first));
    bounds_.set(cluster - clusters_.begin(), bounds_of(*cluster));
    if (item->look.stage == Stage::Translucent) return true;
    glBindBuffer(GL_ARRAY_BUFFER, records_.name());
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(slot * sizeof(Record)), sizeof(Record),
                    &item->record);
    stats.geometry_bytes += sizeof(Record);
    return true;
}

void Layer::index_clusters() {
    std::vector<Box> boxes(clusters_.size());
    for (std::size_t next = clusters_.size(); next > 0; --next) {
        Cluster& cluster = clusters_[next - 1];
        const bool goes_on =
            next < clusters_.size() && items_[clusters_[next].first].look == items_[cluster.first].look;
        cluster.look_ends = goes_on ? clusters_[next].look_ends : next;
        boxes[next - 1] = bounds_of(cluster);
    }
    bounds_ = BoxTree(std::move(boxes));
}

Box Layer::bounds_of(const Cluster& cluster) const {
    Box bounds = items_[cluster.first].bounds;
    for (const Item& item : std::span(items_).subspan(cluster.first, cluster.count))
        bounds = joined(bounds, item.bounds);
    return bounds;
}

BoxTree::Range Layer::clusters_of(Stage stage) const {
    const auto found = std::ranges::equal_range(
        clusters_, stage, {}, [&](const Cluster& cluster) { return items_[cluster.first].look.stage; });
    const auto first = static_cast<std::size_t>(found.begin() - clusters_.begin());
    return {first, first + found.size()};
}

void Layer::forget() const {
    recalled_.clear();
}

void Layer::collect(Stage stage, const Volume& volume, bool shape_only, std::vector<Run>& runs) const {
    const BoxTree::Range among = clusters_of(stage);
    if (among.end - among.first < kFewClusters) return cull(stage, volume, shape_only, runs);

    ++queries_;
    for (Recalled& recalled : recalled_) {
        if (recalled.stage != stage || recalled.shape_only != shape_only || !recalled.covers.holds(volume))
            continue;
        recalled.last_used = queries_;
        for (Run run : recalled.runs) {
            run.records = &records_;
            runs.push_back(run);
        }
        return;
    }

    const std::size_t from = runs.size();
    cull(stage, volume.widened(kMargin), shape_only, runs);
    Recalled found{.stage = stage,
                   .shape_only = shape_only,
                   .covers = volume.widened(kReach),
                   .runs = {runs.begin() + static_cast<std::ptrdiff_t>(from), runs.end()},
                   .last_used = queries_};
    if (recalled_.size() < kRecalled) {
        recalled_.push_back(std::move(found));
    } else {
        *std::ranges::min_element(recalled_, {}, &Recalled::last_used) = std::move(found);
    }
}

void Layer::cull(Stage stage, const Volume& volume, bool shape_only, std::vector<Run>& runs) const {
    const std::size_t from = runs.size();
    const auto add = [&](const Cluster& first, const Cluster& last) {
        const Look look = shape_only ? shape_of(items_[first.first].look) : items_[first.first].look;
        const bool goes_on = runs.size() > from && runs.back().look == look &&
                             runs.back().first + runs.back().count == first.first;
        if (!goes_on) runs.push_back({look, &records_, first.first});
        runs.back().count += last.first + last.count - first.first;
    };
    bounds_.find(clusters_of(stage), volume, [&](BoxTree::Range seen) {
        for (std::size_t at = seen.first; at < seen.end; at = clusters_[at].look_ends) {
            add(clusters_[at], clusters_[std::min(clusters_[at].look_ends, seen.end) - 1]);
        }
    });
    bridge_gaps(runs, from, shape_only ? kSpareShadowCalls : kSpareCalls);
    for (Run& run : std::span(runs).subspan(from)) {
        const Box& last = items_[run.first + run.count - 1].bounds;
        run.bulk = (last.max - last.min).length();
    }
}

void Layer::find_runs(Stage stage, const Volume& volume, std::vector<Run>& runs) const {
    collect(stage, volume, false, runs);
}

void Layer::find_casters(const Volume& volume, std::vector<Run>& runs) const {
    collect(Stage::Opaque, volume, true, runs);
}

void Layer::find_translucent(const Volume& volume, std::vector<const Item*>& found) const {
    bounds_.find(clusters_of(Stage::Translucent), volume, [&](BoxTree::Range seen) {
        const Cluster& last = clusters_[seen.end - 1];
        for (std::uint32_t slot = clusters_[seen.first].first; slot < last.first + last.count; ++slot) {
            if (volume.meets(items_[slot].bounds)) found.push_back(&items_[slot]);
        }
    });
}

float Layer::distance_from(Vec3 point) const {
    const BoxTree::Nearest nearest = bounds_.nearest_to(clusters_of(Stage::Opaque), point, nearest_);
    nearest_ = nearest.box;
    return nearest.distance;
}

}  // namespace render::gpu
