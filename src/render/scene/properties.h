#pragma once

#include <initializer_list>
#include <string_view>

#include "dod/instance.h"
#include "render/colour.h"
#include "render/scene/shapes.h"
#include "world/property.h"

// Reads properties for drawing. Each gives `otherwise` for a value that is missing or of another kind.
namespace render::scene {

/// A number of any numeric kind.
inline float number_of(const dod::dom::Instance& instance, dod::Name property, float otherwise) {
    return world::property::number(instance.get(property)).value_or(otherwise);
}

/// A Vector3.
inline world::math::Vec3 vector_of(const dod::dom::Instance& instance, dod::Name property,
                                   world::math::Vec3 otherwise) {
    return world::property::vector(instance.get(property)).value_or(otherwise);
}

/// A colour, opaque.
inline Rgba colour_of(const dod::dom::Instance& instance, dod::Name property, Rgba otherwise = {}) {
    const auto bytes = world::property::colour(instance.get(property));
    return bytes ? Rgba::from_bytes(*bytes) : otherwise;
}

/// The content reference under the first of these names that is stored; empty without one.
inline std::string_view reference_of(const dod::dom::Instance& instance,
                                     std::initializer_list<dod::Name> names) {
    const dod::types::Variant* value = instance.get_any(names);
    return value ? value->characters().value_or("") : "";
}

/// The side that "Face" names; the front without one.
inline parts::Side face_of(const dod::dom::Instance& instance) {
    const auto face = world::property::integer(instance.get("Face"_name));
    return face && *face < 6 ? static_cast<parts::Side>(*face) : parts::Side::Front;
}

/// What "Transparency" and "LocalTransparencyModifier" leave of a part or decal, from 0 to 1.
inline float opacity_of(const dod::dom::Instance& instance) {
    const auto left_by = [&](dod::Name name) {
        return 1 - world::math::clamp(number_of(instance, name, 0), 0, 1);
    };
    return left_by("Transparency"_name) * left_by("LocalTransparencyModifier"_name);
}

}  // namespace render::scene
