// Averages a block of texels into one. For the BLOOM, keeps only the light that lies above its threshold.
uniform sampler2D source;
uniform vec2 spread;
uniform float threshold;

in vec2 uv;
out vec4 pixel;

#ifdef BLOOM
// A glowing surface is up to twice as bright as the picture can hold. What is kept is stored at half its
// strength, so that it fits, and the composite doubles it again.
const float kGlowHeadroom = 1.0;

// Scaling the colour as a whole keeps its hue, where clipping each channel would pale it.
vec3 above_threshold(vec4 texel) {
    float glow = 1.0 - texel.a;
    vec3 colour = texel.rgb * (1.0 + kGlowHeadroom * glow);
    // Lit things are as bright as they look. A light is as bright as its strongest channel, so that a
    // saturated one glows whatever its hue.
    float brightness = mix(dot(colour, vec3(0.2126, 0.7152, 0.0722)), max(colour.r, max(colour.g, colour.b)), glow);
    return colour * (max(brightness - threshold, 0.0) / max(brightness, 1e-4) / (1.0 + kGlowHeadroom));
}
#endif

vec3 tap(vec2 offset) {
    vec4 texel = textureLod(source, uv + offset * spread, 0.0);
#ifdef BLOOM
    return above_threshold(texel);
#else
    return texel.rgb;
#endif
}

void main() {
    pixel = vec4((tap(vec2(-1.0, -1.0)) + tap(vec2(1.0, -1.0)) + tap(vec2(-1.0, 1.0)) + tap(vec2(1.0, 1.0))) * 0.25, 1.0);
}
