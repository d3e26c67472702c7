uniform samplerCube sky;

// What is seen infinitely far away along a unit direction.
vec3 sky_colour(vec3 direction) {
    vec3 picture = textureLod(sky, vec3(direction.xy, -direction.z), 0.0).rgb;
    float low = 1.0 - abs(direction.y);
    float sunward = dot(direction, to_sun.xyz) * 0.5 + 0.5;
    float band = low * low * low * low;
    vec3 colour = mix(picture * sky_tint.rgb, dusk_glow.rgb, dusk_glow.a * band * (0.25 + 0.75 * sunward * sunward));
    float haze = clamp(fog_colour.w * 2.0 - max(direction.y, 0.0) * 2.0 - 0.02, 0.0, 1.0);
    return mix(fog_colour.rgb, colour, (1.0 - haze * haze * (3.0 - 2.0 * haze)) * sky_tint.w);
}
