// The values of `render::gui::Paint`.
const uint kImage = 1u;
const uint kGlyph = 2u;

uniform sampler2D u_glyphs;
uniform sampler2D u_images;  // premultiplied
uniform float u_field_span;  // the texels of distance between a glyph field's least and greatest value

in vec2 v_texel;
flat in vec2 v_footprint;  // texels to a pixel
flat in vec4 v_limits;     // the outermost texel centres that belong to this quad
flat in vec4 v_colour;     // premultiplied
flat in uint v_paint;

out vec4 o_colour;

vec4 tap(sampler2D atlas, vec2 offset) {
    vec2 texel = min(max(v_texel + offset, v_limits.xy), v_limits.zw);
    return textureLod(atlas, texel / vec2(textureSize(atlas, 0)), 0.0);
}

// Four taps stand in for mipmaps where a picture is drawn smaller than it is, and are one tap where it is not.
vec4 image_colour() {
    vec2 o = clamp(v_footprint - 1.0, vec2(0.0), v_footprint * 0.25);
    vec2 flipped = vec2(o.x, -o.y);
    return 0.25 * (tap(u_images, o) + tap(u_images, -o) + tap(u_images, flipped) + tap(u_images, -flipped));
}

// Each quarter of the pixel is covered as far as its centre is inside the outline.
float glyph_coverage() {
    vec2 o = v_footprint * 0.25;
    vec2 flipped = vec2(o.x, -o.y);
    vec4 field = vec4(tap(u_glyphs, o).r, tap(u_glyphs, -o).r, tap(u_glyphs, flipped).r, tap(u_glyphs, -flipped).r);
    vec4 covered = clamp((field - 0.5) * u_field_span / min(o.x + o.y, u_field_span) + 0.5, 0.0, 1.0);
    float coverage = dot(covered, vec4(0.25));
    // The target is not linear in light, where half-covered pixels would make strokes look thin and faint.
    return coverage * (1.35 - 0.35 * coverage);
}

void main() {
    if (v_paint == kGlyph) {
        o_colour = v_colour * glyph_coverage();
    } else if (v_paint == kImage) {
        o_colour = v_colour * image_colour();
    } else {
        o_colour = v_colour;
    }
}
