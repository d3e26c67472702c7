// Squares on the far plane: the sun and the moon as instances 0 and 1, or the STARS.
uniform vec2 half_sizes;  // of the sun and the moon, as tangents

out vec2 corner;
flat out vec4 body;  // rgb: colour, a: layer

vec3 scatter(uint seed) {
    uvec3 bits = (seed + 1u) * uvec3(0x9e3779b9u, 0x85ebca6bu, 0xc2b2ae35u);
    bits = (bits ^ (bits >> 15)) * 0x2c1b3c6du;
    bits = (bits ^ (bits >> 12)) * 0x297a2d39u;
    return vec3(bits >> 8) / 16777216.0;
}

void main() {
#ifdef STARS
    vec3 chance = scatter(uint(gl_InstanceID));
    float around = chance.x * 6.2831853;
    float height = chance.y * 2.0 - 1.0;
    vec3 direction = vec3(cos(around), 0.0, sin(around)) * sqrt(1.0 - height * height) + vec3(0.0, height, 0.0);
    float lean = camera_forward.w;
    direction.yz = mat2(cos(lean), sin(lean), -sin(lean), cos(lean)) * direction.yz;
    float magnitude = chance.z * chance.z * chance.z;
    float half_size = 0.0024 + 0.0014 * magnitude;
    body = vec4(vec3(0.9, 0.93, 1.0) * (0.25 + 0.75 * magnitude) * to_sun.w * to_sun.w, 0.0);
#else
    bool moon = gl_InstanceID == 1;
    vec3 direction = moon ? -to_sun.xyz : to_sun.xyz;
    float half_size = moon ? half_sizes.y : half_sizes.x;
    body = vec4(moon ? vec3(1.0) : mix(vec3(1.0), vec3(1.0, 0.62, 0.3), dusk_glow.a), gl_InstanceID);
#endif
    body.rgb *= smoothstep(-0.08, 0.04, direction.y) * clamp(1.0 - fog_colour.w * 1.6 + direction.y, 0.0, 1.0);
    vec3 right = normalize(cross(direction, abs(direction.y) < 0.999 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0)));
    corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    vec3 point = direction + (right * corner.x + cross(right, direction) * corner.y) * half_size;
    gl_Position = (view_projection * vec4(point, 0.0)).xyww;
    // Rounding must not push the square through the far plane.
    gl_Position.z *= 0.9999999;
}
