// Averages a block of texels into one. For the BLOOM, keeps only what lies above its threshold.
uniform sampler2D source;
uniform vec2 spread;
uniform float threshold;

in vec2 uv;
out vec4 pixel;

vec3 tap(vec2 offset) {
    vec3 colour = textureLod(source, uv + offset * spread, 0.0).rgb;
#ifdef BLOOM
    colour *= smoothstep(threshold - 0.1, threshold + 0.05, max(colour.r, max(colour.g, colour.b)));
#endif
    return colour;
}

void main() {
    pixel = vec4((tap(vec2(-1.0, -1.0)) + tap(vec2(1.0, -1.0)) + tap(vec2(-1.0, 1.0)) + tap(vec2(1.0, 1.0))) * 0.25, 1.0);
}
