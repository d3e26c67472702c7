/*
 * Draws a frame's particles as squares in a single call. Each sprite that has sensible numbers and
 * meets the view becomes a record placed relative to the eye; the records are sorted from far to
 * near and uploaded afresh. When no record is left, nothing is bound or drawn.
 */
#include "render/gpu/sprite_pass.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "render/scene/geometry.h"

namespace render::gpu {
namespace {

using world::math::Vec3;

constexpr float kBrightest = 16;

// Mirrors sprite.vert.glsl.
struct SpriteRecord {
    Vec4 place;
    Vec4 paint;
    std::array<float, 2> turn_and_kind;
};

constexpr Attribute kAttributes[] = {
    {0, 4, GL_FLOAT, offsetof(SpriteRecord, place)},
    {1, 4, GL_FLOAT, offsetof(SpriteRecord, paint)},
    {2, 2, GL_FLOAT, offsetof(SpriteRecord, turn_and_kind)},
};

}  // namespace

SpritePass::SpritePass(Kit& kit) : kit_(kit) {
    // The vertex array records which buffer was bound when the attributes were described, so both
    // binds must come before `point_at`.
    glBindVertexArray(layout_.name());
    glBindBuffer(GL_ARRAY_BUFFER, records_.name());
    point_at(kAttributes, sizeof(SpriteRecord), 1);
}

void SpritePass::draw(std::span<const scene::Sprite> sprites, const View& view) {
    std::vector<SpriteRecord> records;
    for (const scene::Sprite& sprite : sprites) {
        // Comparisons with NaN are false, so these also reject a NaN size or position; only the
        // angle needs its own test.
        const bool is_sound = sprite.size > 0 && sprite.size < 1e6f && sprite.position.length() < 1e9f &&
                              std::isfinite(sprite.angle);
        if (!is_sound ||
            !view.visible.meets(world::math::Box::around(sprite.position, Vec3::splat(sprite.size))))
            continue;
        records.push_back({{sprite.position - view.eye(), sprite.size},
                           {vector_of(sprite.colour, kBrightest), world::math::clamp(sprite.colour.a, 0, 1)},
                           {sprite.angle, static_cast<float>(std::to_underlying(sprite.kind))}});
    }
    if (records.empty() || !kit_.programs.use(Shader::Sprite)) return;
    // Blending needs the far ones first. Positions are already relative to the eye, and squared
    // distances sort alike without a root: 5 units away (25) goes before 3 (9).
    std::ranges::sort(records, std::greater(),
                      [](const SpriteRecord& record) { return record.place.xyz.dot(record.place.xyz); });

    glBindVertexArray(layout_.name());
    fill(records_, GL_ARRAY_BUFFER, std::as_bytes(std::span(records)), GL_STREAM_DRAW);
    kit_.draw_squares(records.size());
}

}  // namespace render::gpu
