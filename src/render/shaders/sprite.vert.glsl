// A square that faces the camera. Mirrors `SpriteRecord`.
layout(location = 0) in vec4 place;  // from the eye; w: size
layout(location = 1) in vec4 paint;
layout(location = 2) in vec2 turn_and_kind;

out vec3 uv;
flat out vec4 colour;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) - 0.5;
    float c = cos(turn_and_kind.x);
    float s = sin(turn_and_kind.x);
    vec2 offset = mat2(c, s, -s, c) * corner * place.w;
    vec3 centre = place.xyz;
    gl_Position = view_projection * vec4(centre + camera_right.xyz * offset.x + camera_up.xyz * offset.y, 1.0);
    uv = vec3(0.5 + corner.x, 0.5 - corner.y, turn_and_kind.y);

    float range = length(centre);
    if (turn_and_kind.y == 0.0) {
        // Smoke is lit and hides what is behind it.
        vec3 lit = paint.rgb * min(sqrt(sky_light.rgb + direct_light.rgb * 0.7), 1.0);
        colour = vec4(fogged(lit, range), 1.0) * paint.a;
    } else {
        // Fire and sparkles only add light, and their colours already carry their fading.
        colour = vec4(fogged(paint.rgb, range) - fogged(vec3(0.0), range), 0.0);
    }
}
