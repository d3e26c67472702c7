// Shades a BOX, a MESH or a DECAL. The result's alpha is premultiplied.
// Patterns and studs hold a slope in red and green and a brightness in blue, all neutral at one half.
uniform sampler2DArray patterns;

in vec3 position;
in vec3 normal;
flat in vec4 surface_finish;
out vec4 pixel;

const float kStudsPerPattern = 8.0;

struct Surface {
    vec4 colour;
    vec3 relief;  // slope and brightness, each about zero
    float gloss;
};

Surface patterned(vec4 base, vec2 studs) {
#ifdef PATTERNED
    vec4 pattern = texture(patterns, vec3(vec2(studs.x, -studs.y) / kStudsPerPattern, surface_finish.x));
    return Surface(base, pattern.rgb * 2.0 - 256.0 / 255.0, surface_finish.z * pattern.a);
#else
    return Surface(base, vec3(0.0), surface_finish.z);
#endif
}

#ifdef BOX
uniform sampler2DArray studs;

flat in vec4 colour;
flat in vec3 tangent;
flat in vec3 bitangent;
flat in vec4 side;
in vec2 side_position;

// A thin dark rim, never under a pixel wide: where it would be, it fades instead.
float outline() {
    const float kWidth = 0.035;
    vec2 inset = min(side_position, side.xy - side_position);
    vec2 per_pixel = fwidth(side_position) + 1e-6;
    vec2 covered = clamp((kWidth - inset) / per_pixel + 0.7, 0.0, 1.0) * min(2.0 * kWidth / per_pixel, 1.0);
    return max(covered.x, covered.y) * side.w;
}

Surface surface() {
    Surface result = patterned(colour, side_position);
#ifdef STUDDED
    result.relief += texture(studs, vec3(side_position.x, -side_position.y, side.z)).rgb * 2.0 - 256.0 / 255.0;
#endif
    result.colour.rgb *= 1.0 - 0.3 * outline();
    return result;
}
#else
uniform sampler2D picture;  // premultiplied

in vec4 colour;
in vec3 tangent;
in vec3 bitangent;
in vec2 uv;
in vec3 mesh_position;
in vec3 mesh_normal;
flat in vec3 picture_tint;

Surface surface() {
    vec4 base = colour;
#ifdef PICTURED
    vec4 texel = texture(picture, uv);
#ifdef DECAL
    base = vec4(texel.rgb * picture_tint / max(texel.a, 1e-3), texel.a * colour.a);
#else
    base.rgb = base.rgb * (1.0 - texel.a) + texel.rgb * picture_tint;
#endif
#endif
    return patterned(base, mesh_position * side_axes(mesh_normal));
}
#endif

void main() {
    Surface here = surface();
    float range = length(position);
    vec3 view = position / range;
    vec3 bent = normalize(normal + tangent * here.relief.x + bitangent * here.relief.y);
    // A bump must not catch the sun on a face that is turned away from it.
    float sun = sun_visibility() * clamp(dot(normal, to_light.xyz) * 8.0, 0.0, 1.0);

    vec3 albedo = here.colour.rgb * (1.0 + here.relief.z);
    vec3 lit = albedo * illumination(position, bent, sun);
#ifdef REFLECTIVE
    lit = mix(lit, sky_colour(reflect(view, bent)) * (0.8 + 0.2 * sun), surface_finish.y);
#endif
    lit += direct_light.rgb * (sun * here.gloss * glint(bent, view, 20.0 + 160.0 * here.gloss));
    lit = shoulder(mix(lit, albedo * 1.25 + 0.04, surface_finish.w));
    pixel = vec4(fogged(lit, range), 1.0) * here.colour.a;
#ifndef DECAL
    // An opaque surface is drawn without blending, so its alpha is free to tell the bloom how much light it
    // gives off; blended ones need theirs to cover what lies behind them.
    if (here.colour.a >= 1.0) pixel.a = 1.0 - surface_finish.w * (1.0 - haze(range));
#endif
}
