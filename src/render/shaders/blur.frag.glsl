// One direction of a Gaussian blur. Each filtered tap weighs two neighbouring texels.
uniform sampler2D source;
uniform vec2 texel_step;
uniform float sigma;  // in texels

in vec2 uv;
out vec4 pixel;

float weight(float texels) {
    return exp(-0.5 * texels * texels / (sigma * sigma)) + 1e-9;
}

void main() {
    vec3 sum = textureLod(source, uv, 0.0).rgb;
    float total = 1.0;
    for (float near = 1.0; near < sigma * 2.5 + 1.0; near += 2.0) {
        float both = weight(near) + weight(near + 1.0);
        vec2 offset = texel_step * (near + weight(near + 1.0) / both);
        sum += (textureLod(source, uv + offset, 0.0).rgb + textureLod(source, uv - offset, 0.0).rgb) * both;
        total += 2.0 * both;
    }
    pixel = vec4(sum / total, 1.0);
}
