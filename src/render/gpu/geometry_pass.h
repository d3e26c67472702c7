#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "render/gpu/kit.h"
#include "render/gpu/layer.h"
#include "render/gpu/view.h"

namespace render::gpu {

/// Keeps the solids and mesh draws of a frame's scenes on the device, and draws them.
class GeometryPass {
public:
    explicit GeometryPass(Kit& kit) : kit_(kit), uploads_(kit.budget, kit.stats) {}

    /// Takes in what is new in the frame's scenes, and lets go of what they no longer show.
    void follow(const scene::Frame& frame);

    /// How far a point is from the nearest thing that casts a shadow, or less.
    float distance_from(world::math::Vec3 point) const;

    /// Draws the depth of all that casts a shadow into one cascade.
    void draw_casters(const View& view, std::size_t cascade);

    /// Draws one stage, under the light that `lighting` asks for. The translucent one goes from far to near.
    void draw(Stage stage, const View& view, Features lighting);

private:
    template <class Source>
    void follow(const scene::Tracked<Source>& list, std::unordered_map<std::uint64_t, Layer>& earlier);
    std::vector<Run> sort_translucent(const View& view);
    void stream(std::vector<Record> records);
    void draw_runs(std::span<const Run> runs, Features lighting);

    Kit& kit_;
    Uploads uploads_;
    /// By the identity of their lists.
    std::unordered_map<std::uint64_t, Layer> layers_;
    std::vector<const Layer*> in_order_;
    Buffer sorted_;
    /// What `sorted_` holds.
    std::vector<Record> sorted_records_;
};

}  // namespace render::gpu
