/*
 * Chooses the lamps nearest to a view and notes, for each tile of a grid over the screen, which of
 * them may reach it. `prepare` turns lamps into records relative to the eye, packs them into a
 * uniform buffer, and uses `tiles_along` on both axes to set one bit per lamp in the tile masks.
 * It also writes to the view's uniforms, so those must be uploaded after it.
 */
#include "render/gpu/lamps.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/gpu/programs.h"
#include "render/scene/geometry.h"

namespace render::gpu {
namespace {

using world::math::clamp;
using world::math::Vec3;

constexpr int kTiles = 48;
constexpr float kLongestRange = 1000;

// Mirrors lighting.glsl.
struct LampRecord {
    Vec4 place;
    Vec4 colour;
    Vec4 direction;

    float range() const { return 1 / std::sqrt(place.w); }
};

LampRecord record_of(const scene::Lamp& lamp, Vec3 eye) {
    const float range = std::fmin(lamp.range, kLongestRange);
    const Vec3 colour =
        times(vector_of(lamp.colour), vector_of(lamp.colour)) * (1.5f * clamp(lamp.brightness, 0, 40));
    const Vec3 direction = lamp.direction.direction_or_zero();
    const bool is_cone = lamp.angle < 360 && direction.is_finite();
    // -3 lies below every cosine and marks a lamp without a cone. The least angle of 1 keeps `1 -
    // edge` above zero for the division below.
    const float edge =
        is_cone ? std::cos(clamp(lamp.angle, 1, 360) / 2 * world::math::kRadiansPerDegree) : -3;
    return {{lamp.position - eye, 1 / (range * range)},
            {colour, 2.5f / (1 - edge)},
            {is_cone ? direction : Vec3{}, edge}};
}

// The first and last tile, along one axis of the screen, that a lamp can reach.
std::pair<int, int> tiles_along(const LampRecord& lamp, const Vec4& axis, Vec3 forward) {
    const float range = lamp.range();
    const float depth = lamp.place.xyz.dot(forward);
    // The sphere reaches the plane of the eye, so it may show anywhere. Past this, range is less
    // than depth and `asin` stays in its domain.
    if (depth <= range) return {0, kTiles - 1};
    const float aside = lamp.place.xyz.dot(axis.xyz);
    const float middle = std::atan2(aside, depth);
    const float half = std::asin(range / std::hypot(aside, depth));
    // With range 10, depth 20, aside 0 and `axis.w` 1, the half angle is 30 degrees and the tiles
    // run from 10 to 37.
    const auto tile = [&](float angle) {
        return static_cast<int>(
            clamp((std::tan(clamp(angle, -1.57f, 1.57f)) / axis.w + 1) * kTiles / 2, 0, kTiles - 1));
    };
    return {tile(middle - half), tile(middle + half)};
}

}  // namespace

Lamps::Lamps() {
    bind(tiles_, GL_TEXTURE_2D, kLampUnit);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RG32UI, kTiles, kTiles);
    set_sampling(GL_TEXTURE_2D, GL_NEAREST, GL_CLAMP_TO_EDGE);
}

bool Lamps::prepare(std::span<const scene::Lamp> lamps, View& view) {
    std::vector<LampRecord> records;
    for (const scene::Lamp& lamp : lamps) {
        // Asked as a negation so that a NaN in any of these skips the lamp.
        if (!(lamp.range > 0.01f && lamp.brightness > 0 && lamp.position.length() < 1e9f)) continue;
        const LampRecord record = record_of(lamp, view.eye());
        if (view.visible.meets(world::math::Box::around(lamp.position, Vec3::splat(record.range()))))
            records.push_back(record);
    }
    if (records.empty()) return false;
    const std::size_t shining = std::min(records.size(), scene::kMaxLamps);
    // Ordered by distance to the edge of a lamp's reach: one 100 away with range 90 comes before
    // one 20 away with range 5.
    std::ranges::partial_sort(records, records.begin() + static_cast<std::ptrdiff_t>(shining), {},
                              [](const LampRecord& lamp) { return lamp.place.xyz.length() - lamp.range(); });
    // Fills up or cuts to the full length of the block; no mask names the added records.
    records.resize(scene::kMaxLamps);

    FrameUniforms& frame = view.uniforms;
    std::vector<std::array<std::uint32_t, 2>> masks(kTiles * kTiles);
    for (std::size_t index = 0; index < shining; ++index) {
        const auto [left, right] = tiles_along(records[index], frame.camera_right, frame.camera_forward.xyz);
        const auto [bottom, top] = tiles_along(records[index], frame.camera_up, frame.camera_forward.xyz);
        for (int y = bottom; y <= top; ++y) {
            // Lamp 37 is bit 5 of the second word. Two words hold 64 lamps, so `kMaxLamps` may not
            // exceed that.
            for (int x = left; x <= right; ++x)
                masks[static_cast<std::size_t>(y * kTiles + x)][index / 32] |= 1u << index % 32;
        }
    }
    frame.switches.xyz.y = kTiles / static_cast<float>(view.extent.width);
    frame.switches.xyz.z = kTiles / static_cast<float>(view.extent.height);

    fill(records_, GL_UNIFORM_BUFFER, std::as_bytes(std::span(records)), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, kLampBlock, records_.name());
    bind(tiles_, GL_TEXTURE_2D, kLampUnit);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kTiles, kTiles, GL_RG_INTEGER, GL_UNSIGNED_INT, masks.data());
    return true;
}

}  // namespace render::gpu
