// Adds light: the pictures of the sun and the moon are black around them.
uniform sampler2DArray bodies;

in vec2 corner;
flat in vec4 body;
out vec4 pixel;

void main() {
#ifdef STARS
    float core = max(1.0 - dot(corner, corner), 0.0);
    pixel = vec4(body.rgb * core * core, 0.0);
#else
    pixel = vec4(body.rgb * texture(bodies, vec3(corner * vec2(0.5, -0.5) + 0.5, body.a)).rgb, 0.0);
#endif
}
