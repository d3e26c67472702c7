in vec2 uv;
out vec4 pixel;

void main() {
    vec2 slant = (uv * 2.0 - 1.0) * vec2(camera_right.w, camera_up.w);
    vec3 direction = normalize(camera_forward.xyz + camera_right.xyz * slant.x + camera_up.xyz * slant.y);
    pixel = vec4(sky_colour(direction), 1.0);
}
