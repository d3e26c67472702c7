#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "render/gpu/box_tree.h"
#include "render/gpu/item.h"
#include "render/gpu/volume.h"
#include "render/scene/tracked.h"

namespace render::gpu {

/// Neighbouring records of one buffer, drawn in one call.
struct Run {
    Look look;
    const Buffer* records = nullptr;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    /// The diagonal in studs of its last item, which is its largest if it has a giant.
    float bulk = 0;
};

/// The device's copy of one list of a scene. Its records are ordered by look, and within a look by place, so
/// that what a view can see is a few long runs.
class Layer {
public:
    /// Takes in what changed in the list since the last call, which must have been given the same list.
    template <class Source>
    void follow(const scene::Tracked<Source>& list, Uploads& uploads, FrameStats& stats) {
        const auto edits = slots_.size() == list.size() ? list.edits_since(revision_) : std::nullopt;
        revision_ = list.revision();
        const auto is_patched = [&](std::uint32_t index) {
            return patch(index, item_of(list[index], uploads), stats);
        };
        if (edits && std::ranges::all_of(*edits, is_patched)) return;

        std::vector<std::optional<Item>> items;
        items.reserve(list.size());
        for (const Source& source : list) items.push_back(item_of(source, uploads));
        rebuild(items, stats);
    }

    /// Appends the runs of a stage that cover all that is in the volume.
    void find_runs(Stage stage, const Volume& volume, std::vector<Run>& runs) const;

    /// Like `find_runs` for what casts shadows, where only the mesh of a look matters.
    void find_casters(const Volume& volume, std::vector<Run>& runs) const;

    /// Appends the translucent items that are in the volume.
    void find_translucent(const Volume& volume, std::vector<const Item*>& found) const;

    /// How far a point is from the nearest thing that casts a shadow, or less; infinite without any.
    float distance_from(world::math::Vec3 point) const;

private:
    /// The runs that a query found in a volume a little wider than the view it was asked for. A later view
    /// is still covered while it lies inside that view widened by a little less than the volume was, so a
    /// still camera does not cull the same layer again.
    struct Recalled {
        Stage stage = Stage::Opaque;
        bool shape_only = false;
        /// The views that lie inside this may take the runs.
        Volume covers;
        std::vector<Run> runs;
        std::uint64_t last_used = 0;
    };

    /// A few neighbouring items of one look, culled as one.
    struct Cluster {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        /// The index of the first cluster of the next look.
        std::size_t look_ends = 0;
    };

    void rebuild(std::span<const std::optional<Item>> items, FrameStats& stats);
    void index_clusters();
    /// False when the item no longer belongs where it was.
    bool patch(std::uint32_t index, const std::optional<Item>& item, FrameStats& stats);
    world::math::Box bounds_of(const Cluster& cluster) const;
    BoxTree::Range clusters_of(Stage stage) const;
    void collect(Stage stage, const Volume& volume, bool shape_only, std::vector<Run>& runs) const;
    void cull(Stage stage, const Volume& volume, bool shape_only, std::vector<Run>& runs) const;
    /// Lets go of what queries found, because what they found in has changed.
    void forget() const;

    Buffer records_;
    std::vector<Item> items_;
    std::vector<Cluster> clusters_;
    /// One box for each cluster.
    BoxTree bounds_;
    /// For each index of the list, its place in `items_`.
    std::vector<std::optional<std::uint32_t>> slots_;
    std::uint64_t revision_ = 0;
    // Queries leave these behind; none of them changes what the layer holds.
    mutable std::vector<Recalled> recalled_;
    mutable std::uint64_t queries_ = 0;
    /// The cluster that was nearest to the last point asked about.
    mutable std::size_t nearest_ = 0;
};

}  // namespace render::gpu
