// What every world shader knows of the frame. Mirrors `FrameUniforms`.
// Positions are relative to the eye, which keeps them exact far from the origin.
// Light is linear; surface, sky and fog colours are as the screen shows them.
layout(std140, row_major) uniform Frame {
    mat4 view_projection;
    mat4 to_cascade[2];
    vec4 eye;             // w: the scene's time
    vec4 camera_right;    // w: the tangent of half the horizontal field of view
    vec4 camera_up;       // w: the tangent of half the vertical field of view
    vec4 camera_forward;  // w: the latitude, in radians
    vec4 to_light;        // the sun by day, the moon by night
    vec4 to_sun;          // w: how far night has fallen
    vec4 direct_light;
    vec4 back_light;
    vec4 sky_light;
    vec4 ground_light;
    vec4 sky_tint;        // w: 0 when there is no sky
    vec4 dusk_glow;       // w: how strongly it shows
    vec4 fog_colour;      // w: how much of the horizon the fog hides
    vec4 fog_range;       // x: start, y: 1 / depth
    vec4 shadow_texel;    // xy: in the map, zw: in studs for each cascade
    vec4 switches;        // x: outlines, yz: lamp tiles for each pixel, w: frames of ripples
};

// How much of what lies that far away the fog hides, from 0 to 1.
float haze(float range) {
    return clamp((range - fog_range.x) * fog_range.y, 0.0, 1.0);
}

vec3 fogged(vec3 colour, float range) {
    return mix(colour, fog_colour.rgb, haze(range));
}
