// The light that reaches a point, from the sky, from the sun with SHADOWS, and from LAMPS.
in vec3 near_shadow;
in vec3 far_shadow;

#ifdef SHADOWS
uniform sampler2DShadow shadow_map;

float reach(vec3 point) {
    return max(abs(point.x), abs(point.y));
}

// The two cascades lie side by side in one map. Four filtered taps make a smooth tent of 3 by 3 texels.
float sun_visibility() {
    bool near = reach(near_shadow) < 0.99 && abs(near_shadow.z) < 1.0;
    vec3 point = near ? near_shadow : far_shadow;
    vec3 tap = point * vec3(0.25, 0.5, 0.5) + vec3(near ? 0.25 : 0.75, 0.5, 0.5);
    vec2 spread = shadow_texel.xy * 0.5;
    float lit = texture(shadow_map, tap + vec3(spread.x, spread.y, 0.0)) +
                texture(shadow_map, tap + vec3(-spread.x, spread.y, 0.0)) +
                texture(shadow_map, tap + vec3(spread.x, -spread.y, 0.0)) +
                texture(shadow_map, tap + vec3(-spread.x, -spread.y, 0.0));
    return mix(lit * 0.25, 1.0, smoothstep(0.85, 0.99, max(reach(far_shadow), abs(far_shadow.z))));
}
#else
float sun_visibility() {
    return 1.0;
}
#endif

#ifdef LAMPS
struct Lamp {
    vec4 place;      // w: 1 / range squared
    vec4 colour;     // w: how fast the cone's edge falls off
    vec4 direction;  // w: the cosine of the cone's edge
};
layout(std140) uniform Lamps {
    Lamp lamps[64];
};
// For each tile of the screen, one bit for each lamp that can reach into it.
uniform usampler2D lamp_tiles;

vec3 lamp_light(vec3 position, vec3 normal) {
    vec3 light = vec3(0.0);
    uvec2 waiting = texelFetch(lamp_tiles, ivec2(gl_FragCoord.xy * switches.yz), 0).xy;
    while (waiting != uvec2(0u)) {
        bool low = waiting.x != 0u;
        uint word = low ? waiting.x : waiting.y;
        uint bit = word & (0u - word);
        waiting ^= low ? uvec2(bit, 0u) : uvec2(0u, bit);
        Lamp lamp = lamps[((floatBitsToInt(float(bit)) >> 23) - (low ? 127 : 95)) & 63];

        vec3 offset = lamp.place.xyz - position;
        float squared = dot(offset, offset);
        vec3 toward = offset * inversesqrt(squared + 1e-4);
        float falloff = max(1.0 - squared * lamp.place.w, 0.0);
        float cone = clamp((dot(toward, -lamp.direction.xyz) - lamp.direction.w) * lamp.colour.w, 0.0, 1.0);
        falloff *= falloff * cone;
        light += lamp.colour.rgb * (falloff * falloff * max(dot(normal, toward) * 0.8 + 0.2, 0.0));
    }
    return light;
}
#else
vec3 lamp_light(vec3 position, vec3 normal) {
    return vec3(0.0);
}
#endif

// The factor on a surface's screen colour; the square root stands in for the screen's gamma.
vec3 illumination(vec3 position, vec3 normal, float sun) {
    float facing = dot(normal, to_light.xyz);
    // Tilting the sky a little keeps the shaded walls of a building apart.
    float skyward = dot(normal, vec3(0.12, 0.48, 0.05)) + 0.5;
    return sqrt(mix(ground_light.rgb, sky_light.rgb, clamp(skyward, 0.0, 1.0)) +
                direct_light.rgb * (max(facing, 0.0) * sun) + back_light.rgb * max(-facing, 0.0) +
                lamp_light(position, normal));
}

// The sun's glint; `tightness` is about the exponent of the usual power law.
float glint(vec3 normal, vec3 view, float tightness) {
    float aligned = max(dot(normal, normalize(to_light.xyz - view)), 0.0);
    float lobe = 1.0 / (1.0 + (1.0 - aligned) * tightness * 0.5);
    return lobe * lobe * lobe;
}

// Eases colours of up to 1.2 into the screen's range, so that bright surfaces keep their detail.
vec3 shoulder(vec3 colour) {
    vec3 capped = min(colour, 1.2);
    vec3 excess = max(capped - 0.8, 0.0);
    return capped - excess * excess * 1.25;
}
