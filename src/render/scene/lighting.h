#pragma once

#include <cstdint>

#include "render/colour.h"
#include "world/math.h"

namespace world::place {
struct Lighting;
}

namespace render::scene {

/// The hour and the degrees of latitude of a place that gives none.
inline constexpr float kUsualClockTime = 14;
inline constexpr float kUsualLatitude = 41.733334f;

/// The unit direction toward the sun. It rises along +X at 6, and at 12 leans toward +Z by the latitude.
/// A number that is not finite counts as the usual one.
world::math::Vec3 sun_at_latitude(float clock_time, float geographic_latitude);

/// The light and air of a place.
struct Lighting {
    /// Reaches every surface.
    Rgba ambient{0.5f, 0.5f, 0.5f, 1};
    /// Comes from the sky.
    Rgba outdoor_ambient{0.5f, 0.5f, 0.5f, 1};
    /// Tints what faces the sun.
    Rgba colour_shift_top{0, 0, 0, 1};
    /// Tints what faces away from the sun.
    Rgba colour_shift_bottom{0, 0, 0, 1};
    Rgba fog_colour = Rgba::from_bytes({191, 191, 191});
    /// Studs from the eye.
    float fog_start = 0;
    float fog_end = 100000;
    /// The strength of the sun and the moon, from 0 to 4.
    float brightness = 1;
    /// Degrees; tilts the stars. `sun_direction` already holds its effect on the sun.
    float geographic_latitude = kUsualLatitude;
    world::math::Vec3 sun_direction = sun_at_latitude(kUsualClockTime, kUsualLatitude);
    bool outlines = true;
    bool global_shadows = true;
    /// Leaves out the sky, the sun and the moon; the fog colour shows in their place.
    bool no_sky = false;

    /// What a Lighting service asks for, with a sky.
    static Lighting of(const world::place::Lighting& service);
};

/// What the sky pass draws over the sky's pictures.
struct SkyParameters {
    /// Degrees across, halo included.
    float sun_size = 21;
    float moon_size = 11;
    /// Shown at night; at most 5000.
    std::uint32_t star_count = 3000;
    /// Whether the sun, the moon and the stars show at all.
    bool celestial_bodies = true;

    bool operator==(const SkyParameters&) const = default;
};

/// A glow around the brightest parts of the picture.
struct Bloom {
    bool enabled = false;
    float intensity = 0.4f;
    /// The glow's radius in pixels of a picture 1080 high, up to 56.
    float size = 24;
    /// The brightness at which a colour begins to glow: the luminance of a lit surface, the strongest channel
    /// of a glowing one such as Neon, which counts as up to twice as bright as it is shown.
    float threshold = 0.95f;
};

/// A blur of the whole world; the GUI stays sharp.
struct Blur {
    bool enabled = false;
    /// The radius in pixels of a picture 1080 high, up to 56.
    float size = 24;
};

/// A change to the world's colours. The three amounts run from -1 to 1, and 0 changes nothing.
struct ColourCorrection {
    bool enabled = false;
    float brightness = 0;
    float contrast = 0;
    float saturation = 0;
    Rgba tint;
};

/// What is done to the finished picture of the world.
struct Effects {
    Bloom bloom;
    Blur blur;
    ColourCorrection colour_correction;

    /// Switches all three off.
    void disable() { bloom.enabled = blur.enabled = colour_correction.enabled = false; }
};

/// A point or cone of light. It casts no shadows.
struct Lamp {
    world::math::Vec3 position;
    Rgba colour;
    float brightness = 1;
    /// Studs at which its light ends.
    float range = 8;
    /// Where the cone points.
    world::math::Vec3 direction{0, 0, -1};
    /// The cone's full width in degrees; 360 shines all around.
    float angle = 360;
};

}  // namespace render::scene
