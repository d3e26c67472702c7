/*
 * Turns the enabled Smoke, Fire and Sparkles instances of a tree into plain descriptions of the
 * particles they give off. A table pairs each class with a reader, which takes the properties it
 * knows, replaces absent or non-finite ones and fills in fixed values for the rest. The gathering
 * loop then adds the id and the position, and sorts the result by id, an order that the particle
 * stepping relies on.
 */
#include "client/frame/emitter.h"

#include <algorithm>
#include <cmath>

#include "client/frame/anchors.h"

namespace client::puffs {
namespace {

using dod::dom::Instance;
using render::scene::SpriteKind;
using world::math::Vec3;

float number(const Instance& emitter, dod::Name property, float fallback, float low, float high) {
    const auto value = static_cast<float>(emitter.number(property).value_or(fallback));
    // Infinity and NaN fall back before the clamp, since a NaN would pass through it unchanged.
    // The fallback itself is not clamped.
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

Vec3 colour(const Instance& emitter, dod::Name property, Vec3 fallback_bytes) {
    if (const auto* stored = emitter.get_if<dod::types::Color3>(property)) {
        if (const Vec3 channels{stored->r, stored->g, stored->b}; channels.is_finite()) return channels;
    }
    // Fallbacks are written in bytes, while stored channels are used as they are, so only the
    // fallback is divided.
    return fallback_bytes / 255;
}

Emitter smoke(const Instance& instance) {
    const Vec3 tint = colour(instance, "Color"_name, {255, 255, 255});
    return {
        .rate = 7,
        .lifetime = 5,
        .rise = number(instance, "RiseVelocity"_name, 1, -25, 25),
        .spread = 0.5235988f,
        .start_size = number(instance, "Size"_name, 1, 0.1f, 100),
        .growth = 2,
        .spin = 0.34906584f,
        .half_extent = 1,
        .look = {SpriteKind::Smoke, tint, tint, /*brightness=*/1,
                 number(instance, "Opacity"_name, 0.5f, 0, 1)},
    };
}

Emitter fire(const Instance& instance) {
    // The default Size of 5 gives a scale of about 1.43.
    const float scale = number(instance, "Size"_name, 5, 2, 30) / 3.5f;
    const float heat = number(instance, "Heat"_name, 9, -25, 25);
    const float area = scale * scale;
    return {
        .rate = 65,
        .lifetime = 1.5f,
        .rise = (0.2f * area + 0.2f * heat) * 0.4f + (0.25f * area + 0.7f * heat) * 0.5f,
        .spread = 0.17453292f,
        .start_size = 1.1f * scale,
        .growth = -0.8f * scale,
        .spin = 1.7453293f,
        .half_extent = 0.125f * scale,
        .look = {SpriteKind::Fire, colour(instance, "Color"_name, {236, 139, 70}),
                 colour(instance, "SecondaryColor"_name, {139, 80, 55}), /*brightness=*/4, /*opacity=*/1},
    };
}

Emitter sparkles(const Instance& instance) {
    const Vec3 tint = colour(instance, "SparkleColor"_name, {144, 25, 255});
    return {
        .rate = 20,
        .lifetime = 2,
        .rise = 2,
        .spread = 1.0471976f,
        .start_size = 0.8f,
        .growth = -0.4f,
        .spin = 1.0471976f,
        .half_extent = 0.5f,
        .look = {SpriteKind::Sparkles, tint, tint, /*brightness=*/2, /*opacity=*/1},
    };
}

}  // namespace

std::vector<Emitter> emitters_in(const dod::dom::Dom& dom) {
    const std::pair<dod::Name, Emitter (*)(const Instance&)> classes[] = {
        {"Smoke"_name, smoke},
        {"Fire"_name, fire},
        {"Sparkles"_name, sparkles},
    };
    std::vector<Emitter> emitters;
    Anchors anchors(dom);
    for (const auto& [class_name, read] : classes) {
        for (const dod::Id id : dom.of_class(class_name)) {
            // An emitter without the property counts as enabled.
            if (!dom.get(id).get_or("Enabled"_name, true)) continue;
            const std::optional<Vec3> origin = anchors.position_of(id);
            if (!origin) continue;
            Emitter& emitter = emitters.emplace_back(read(dom.get(id)));
            emitter.id = id;
            emitter.origin = *origin;
        }
    }
    // The loop gathers class by class, so ids are not in order yet; `Emitters::emit` searches by
    // id in a list built in this order.
    std::ranges::sort(emitters, {}, &Emitter::id);
    return emitters;
}

}  // namespace client::puffs
