// Puts the world on the target, with its BLOOM and its colour correction.
uniform sampler2D source;
uniform sampler2D glow;
uniform float glow_strength;
uniform vec3 grade;  // brightness, contrast and saturation, each about zero
uniform vec3 tint;

in vec2 uv;
out vec4 pixel;

void main() {
    vec3 colour = textureLod(source, uv, 0.0).rgb;
#ifdef BLOOM
    colour += textureLod(glow, uv, 0.0).rgb * glow_strength;
#endif
    colour = mix(vec3(dot(colour, vec3(0.2126, 0.7152, 0.0722))), colour, 1.0 + grade.z);
    colour = (colour - 0.5) * (1.0 + grade.y) + 0.5 + grade.x;
    pixel = vec4(colour * tint, 1.0);
}
