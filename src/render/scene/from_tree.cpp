/*
 * Gathers what the renderer needs from an instance tree into one `Scene`: lighting, sky, screen
 * effects, lamps, solids and meshes. `Scene::from_dom_in` drives the work and the helpers above it
 * each read one kind of instance. Properties that a tree leaves out fall back to defaults, and
 * instances that are disabled or have no parent add no effect or lamp.
 */
#include <algorithm>
#include <utility>

#include "base/saturate.h"
#include "render/scene/geometry.h"
#include "render/scene/properties.h"
#include "render/scene/scene.h"
#include "render/scene/sky.h"
#include "render/scene/terrain.h"
#include "render/scene/tree_parts.h"
#include "world/place.h"

namespace render::scene {
namespace {

using dod::Id;
using dod::dom::Dom;
using dod::dom::Instance;

bool is_enabled(const Instance& instance) {
    return instance.get_or("Enabled"_name, true);
}

SkyParameters read_sky(const Instance& sky) {
    const SkyParameters usual;
    return {
        .sun_size = number_of(sky, "SunAngularSize"_name, usual.sun_size),
        .moon_size = number_of(sky, "MoonAngularSize"_name, usual.moon_size),
        .star_count = base::saturate<std::uint32_t>(sky.number("StarCount"_name).value_or(usual.star_count)),
        .celestial_bodies = sky.get_or("CelestialBodiesShown"_name, usual.celestial_bodies),
    };
}

// Effects work from the Lighting service and from the camera.
const Instance* working_effect(const Dom& dom, dod::Name class_name) {
    // The first match in the order of `of_class` wins. A disabled or misplaced effect is passed
    // over, so a later one of the same class can still take its place.
    for (const Id id : dom.of_class(class_name)) {
        const Instance& effect = dom.get(id);
        if (!effect.parent || !is_enabled(effect)) continue;
        const dod::Name holder = dom.get(*effect.parent).class_name;
        if (holder == "Lighting"_name || holder == "Camera"_name) return &effect;
    }
    return nullptr;
}

// An effect that is not found keeps its default, which is switched off. The fallbacks are read
// from `effects` itself, which works because the braced values are evaluated before the assignment
// overwrites them.
Effects read_effects(const Dom& dom) {
    Effects effects;
    if (const Instance* bloom = working_effect(dom, "BloomEffect"_name)) {
        effects.bloom = {true, number_of(*bloom, "Intensity"_name, effects.bloom.intensity),
                         number_of(*bloom, "Size"_name, effects.bloom.size),
                         number_of(*bloom, "Threshold"_name, effects.bloom.threshold)};
    }
    if (const Instance* blur = working_effect(dom, "BlurEffect"_name)) {
        effects.blur = {true, number_of(*blur, "Size"_name, effects.blur.size)};
    }
    if (const Instance* grade = working_effect(dom, "ColorCorrectionEffect"_name)) {
        effects.colour_correction = {
            true, number_of(*grade, "Brightness"_name, 0), number_of(*grade, "Contrast"_name, 0),
            number_of(*grade, "Saturation"_name, 0), colour_of(*grade, "TintColor"_name)};
    }
    return effects;
}

Lamp read_lamp(const Instance& light, const world::part::Part& holder) {
    // A point light ignores "Angle" and gets the full 360 degrees, and its range falls back to 8
    // rather than 16.
    const bool all_around = light.class_name == "PointLight"_name;
    const world::math::Vec3 face = normal_of(face_of(light));
    Lamp lamp{
        .position = holder.position,
        .colour = colour_of(light, "Color"_name),
        .brightness = number_of(light, "Brightness"_name, 1),
        .range = number_of(light, "Range"_name, all_around ? 8 : 16),
        .direction = holder.rotation.to_world(face),
        .angle = all_around ? 360 : number_of(light, "Angle"_name, 90),
    };
    // Moves the lamp from the middle of the part to the middle of the lit side. With a face normal
    // of (0, 0, -1) and a size of (4, 2, 6) the shift is (0, 0, -3), turned by the part's
    // rotation.
    if (light.class_name == "SurfaceLight"_name)
        lamp.position += holder.rotation.to_world(times(face, holder.size) / 2);
    return lamp;
}

std::vector<Lamp> read_lamps(const Dom& dom) {
    std::vector<Lamp> lamps;
    for (const dod::Name class_name : {"PointLight"_name, "SpotLight"_name, "SurfaceLight"_name}) {
        for (const Id id : dom.of_class(class_name)) {
            const Instance& light = dom.get(id);
            // The parent has to be tested first, since it is dereferenced below.
            if (!light.parent || !is_enabled(light) || world::place::kept_out_of_the_world(dom, id)) continue;
            // Only the direct parent counts; a light held by anything but a part is left out.
            const Instance& holder = dom.get(*light.parent);
            if (world::place::is_part_class(holder.class_name)) {
                lamps.push_back(read_lamp(light, world::place::read_part(holder)));
            }
        }
    }
    return lamps;
}

}  // namespace

Scene Scene::from_dom_in(const Dom& dom, const content::Resolver& resolver) {
    Scene scene;
    // The last Lighting service is used if there are several, and a default one if there is none.
    const std::optional<Id> lighting = dom.of_class("Lighting"_name).last();
    scene.lighting =
        Lighting::of(lighting ? world::place::read_lighting(dom.get(*lighting)) : world::place::Lighting{});
    if (const Instance* sky = sky::of_place(dom)) scene.sky = read_sky(*sky);
    scene.effects = read_effects(dom);
    scene.lamps = read_lamps(dom);

    auto [solids, meshes] = drawn_parts(dom, resolver);
    // Terrain goes into the same list as the parts' meshes, after them, so this has to run before
    // `meshes` is moved into the scene.
    std::ranges::move(terrain_draws(dom), std::back_inserter(meshes));
    scene.solids = std::move(solids);
    scene.meshes = std::move(meshes);
    return scene;
}

}  // namespace render::scene
