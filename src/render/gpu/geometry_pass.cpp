/*
 * Keeps a `Layer` for each list in the frame and turns the layers into instanced draws. `follow`
 * carries layers over from the frame before and must run first, since the other methods walk the
 * pointers it collects. Opaque stages and shadows gather runs straight from the layers, while
 * translucent items are sorted by distance and their records streamed into one shared buffer. Both
 * ways end in `draw_runs`, which makes one call per run.
 */
#include "render/gpu/geometry_pass.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <tuple>
#include <utility>

namespace render::gpu {
namespace {

// Any of these does no harm to a record that does not need it.
constexpr Features kHarmless = kPatterned | kStudded | kReflective;

// Setting the harmless features in both copies takes them out of the comparison, so a studded look
// joins a plain one if the rest is equal.
bool can_join(Look a, Look b) {
    a.features |= kHarmless;
    b.features |= kHarmless;
    return a == b;
}

// Compares bytes, so equal values stored differently, such as 0 and -0, count as a change. That
// costs a needless upload but never misses one.
bool same(const Record& a, const Record& b) {
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

}  // namespace

template <class Source>
void GeometryPass::follow(const scene::Tracked<Source>& list,
                          std::unordered_map<std::uint64_t, Layer>& earlier) {
    // A list that appears twice in a frame, as through two grafts, is taken in only once.
    if (list.empty() || layers_.contains(list.identity())) return;
    // Moves the layer over with what it holds. If there was none, nothing is inserted and the next
    // line makes a new one.
    layers_.insert(earlier.extract(list.identity()));
    Layer& layer = layers_[list.identity()];
    layer.follow(list, uploads_, kit_.stats);
    // Pointers to the map's elements survive rehashing, so later insertions leave this one valid.
    in_order_.push_back(&layer);
}

void GeometryPass::follow(const scene::Frame& frame) {
    // Layers that no list of the new frame claims stay behind in `earlier` and are destroyed when
    // this call returns.
    auto earlier = std::exchange(layers_, {});
    in_order_.clear();
    const auto follow_scene = [&](const scene::Scene& scene) {
        follow(scene.solids, earlier);
        follow(scene.meshes, earlier);
    };
    follow_scene(frame.scene);
    for (const scene::Scene* graft : frame.grafts) follow_scene(*graft);
    uploads_.sweep();
}

float GeometryPass::distance_from(world::math::Vec3 point) const {
    float nearest = std::numeric_limits<float>::infinity();
    for (const Layer* layer : in_order_) nearest = std::min(nearest, layer->distance_from(point));
    return nearest;
}

void GeometryPass::draw_casters(const View& view, std::size_t cascade) {
    const Program* program = kit_.programs.use(Shader::Shadow);
    if (!program) return;
    glUniform1i(program->uniform("cascade"), static_cast<GLint>(cascade));
    std::vector<Run> runs;
    for (const Layer* layer : in_order_) layer->find_casters(view.cascades[cascade], runs);
    draw_runs(runs, 0);
}

void GeometryPass::draw(Stage stage, const View& view, Features lighting) {
    if (stage == Stage::Translucent) return draw_runs(sort_translucent(view), lighting);
    std::vector<Run> runs;
    for (const Layer* layer : in_order_) layer->find_runs(stage, view.visible, runs);
    // Small things first: each pixel that they hide of a floor or a hill need not be shaded.
    if (stage == Stage::Opaque) std::ranges::sort(runs, {}, &Run::bulk);
    draw_runs(runs, lighting);
}

std::vector<Run> GeometryPass::sort_translucent(const View& view) {
    std::vector<const Item*> items;
    for (const Layer* layer : in_order_) layer->find_translucent(view.visible, items);
    // A film shares its centre with the surface under it, and must come after that.
    std::ranges::sort(items, {}, [eye = view.eye()](const Item* item) {
        const world::math::Vec3 offset = item->bounds.centre() - eye;
        // The negated squared distance puts the farthest first. The shader settles ties, and the
        // address makes the order repeatable, so that an unchanged view gives `stream` the same
        // records again.
        return std::tuple(-offset.dot(offset), item->look.shader, item);
    });

    std::vector<Run> runs;
    std::vector<Record> records;
    records.reserve(items.size());
    for (const Item* item : items) {
        // Only neighbours may join, because the order from far to near must hold. Looks A, A, B, A
        // make three runs, starting at records 0, 2 and 3.
        if (runs.empty() || !can_join(runs.back().look, item->look)) {
            runs.push_back({item->look, &sorted_, static_cast<std::uint32_t>(records.size())});
        }
        // One program draws the whole run, so it needs the features of every item in it.
        runs.back().look.features |= item->look.features;
        ++runs.back().count;
        records.push_back(item->record);
    }
    stream(std::move(records));
    return runs;
}

// Sends only the stretch in which the records differ from those of the frame before.
void GeometryPass::stream(std::vector<Record> records) {
    std::span<const Record> changed = records;
    if (records.size() != sorted_records_.size()) {
        fill(sorted_, GL_ARRAY_BUFFER, std::as_bytes(changed), GL_DYNAMIC_DRAW);
    } else {
        // Trims equal records from both ends. If only records 3 and 6 of 10 differ, `first` is 3
        // and `end` is 7, and four records are sent.
        std::size_t first = 0, end = records.size();
        while (first < end && same(records[first], sorted_records_[first])) ++first;
        while (first < end && same(records[end - 1], sorted_records_[end - 1])) --end;
        if (first == end) return;
        changed = changed.subspan(first, end - first);
        glBindBuffer(GL_ARRAY_BUFFER, sorted_.name());
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(Record)),
                        static_cast<GLsizeiptr>(changed.size_bytes()), changed.data());
    }
    kit_.stats.geometry_bytes += changed.size_bytes();
    sorted_records_ = std::move(records);
}

void GeometryPass::draw_runs(std::span<const Run> runs, Features lighting) {
    for (const Run& run : runs) {
        const Look& look = run.look;
        // Features that the scenery lacks are masked out, and a run whose program is not available
        // is skipped.
        if (!kit_.programs.use(look.shader, (look.features | lighting) & ~kit_.scenery.lacking())) continue;
        if (look.texture) {
            bind(*look.texture, GL_TEXTURE_2D, kSourceUnit);
            set_sampling(GL_TEXTURE_2D, GL_LINEAR_MIPMAP_LINEAR, look.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
        // Mirroring reverses the winding of triangles, so the front face has to be reversed with
        // it.
        glFrontFace(look.mirrored ? GL_CW : GL_CCW);
        glBindVertexArray(look.mesh->layout.name());
        glBindBuffer(GL_ARRAY_BUFFER, run.records->name());
        // This draw call has no parameter for a first instance, so the record attributes are
        // pointed at it instead. They take the buffer bound at that moment, hence the bind just
        // before.
        Record::point_at(run.first);
        glDrawElementsInstanced(GL_TRIANGLES, look.mesh->index_count, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(run.count));
        ++kit_.stats.draw_calls;
    }
    // The last run may have been mirrored, so the usual winding is put back for whatever draws
    // next.
    glFrontFace(GL_CCW);
}

}  // namespace render::gpu
