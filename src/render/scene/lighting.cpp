/*
 * Works out the sun's direction from clock time and latitude, and converts a Lighting service's
 * settings into the form the renderer uses.
 */
#include "render/scene/lighting.h"

#include <cmath>

#include "world/place.h"

namespace render::scene {

world::math::Vec3 sun_at_latitude(float clock_time, float geographic_latitude) {
    using world::math::kRadiansPerDegree;
    // `fmod` keeps the sign, which does no harm: -1 gives -195 degrees from noon, the same
    // direction as the 165 degrees of 23.
    const float hours = std::isfinite(clock_time) ? std::fmod(clock_time, 24.0f) : kUsualClockTime;
    const float from_noon = (hours - 12) * 15 * kRadiansPerDegree;
    const float lean =
        (std::isfinite(geographic_latitude) ? geographic_latitude : kUsualLatitude) * kRadiansPerDegree;
    // Already of unit length, as the squares add up to 1. At 18 the angle is 90 degrees and the
    // sun lies along -X.
    return {-std::sin(from_noon), std::cos(from_noon) * std::cos(lean), std::cos(from_noon) * std::sin(lean)};
}

// `no_sky` is not set here and so keeps its default of false.
Lighting Lighting::of(const world::place::Lighting& service) {
    return {
        .ambient = Rgba::from_bytes(service.ambient),
        .outdoor_ambient = Rgba::from_bytes(service.outdoor_ambient),
        .colour_shift_top = Rgba::from_bytes(service.colour_shift_top),
        .colour_shift_bottom = Rgba::from_bytes(service.colour_shift_bottom),
        .fog_colour = Rgba::from_bytes(service.fog_colour),
        .fog_start = service.fog_start,
        .fog_end = service.fog_end,
        .brightness = world::math::clamp(service.brightness, 0, 4),
        .geographic_latitude = service.geographic_latitude,
        .sun_direction = sun_at_latitude(service.clock_time, service.geographic_latitude),
        .outlines = service.outlines,
        .global_shadows = service.global_shadows,
    };
}

}  // namespace render::scene
