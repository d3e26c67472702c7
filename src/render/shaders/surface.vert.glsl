// Places a vertex of a BOX, a MESH, a DECAL or WATER.

// A decal must land on exactly the depth of the surface under it.
invariant gl_Position;

out vec3 position;
out vec3 normal;
out vec3 near_shadow;
out vec3 far_shadow;
flat out vec4 surface_finish;

#ifdef BOX
flat out vec4 colour;
flat out vec3 tangent;
flat out vec3 bitangent;
flat out vec4 side;  // xy: size, z: stud layer, w: outline strength
out vec2 side_position;
#else
out vec4 colour;
out vec3 tangent;
out vec3 bitangent;
out vec2 uv;
out vec3 mesh_position;
out vec3 mesh_normal;
flat out vec3 picture_tint;
#endif

// Builders overlap parts freely. Sliding each along the eye's rays, the smaller further forward,
// moves nothing on screen and settles which of two flush faces shows.
float precedence() {
    return 1.0 - 6e-5 * (12.0 - clamp(log2(dot(abs(scale.xyz), vec3(1.0))), 0.0, 12.0));
}

// Looks the shadow up a little off the surface, so that no surface shades itself.
vec3 in_cascade(int cascade, float texel) {
    return (to_cascade[cascade] * vec4(position + normal * texel * 1.8, 1.0)).xyz;
}

void main() {
    vec3 local = local_position();
    // The cofactors of the scale keep normals upright without dividing by a size of zero.
    vec3 size = max(abs(scale.xyz), 1e-4);
    vec3 local_normal = normalize(vertex_normal * size.yzx * size.zxy * (step(0.0, scale.xyz) * 2.0 - 1.0));
    mat2x3 axes = side_axes(local_normal);

    position = from_eye(local);
    normal = rotated(local_normal);
    tangent = rotated(axes[0]);
    bitangent = rotated(axes[1]);
    near_shadow = in_cascade(0, shadow_texel.z);
    far_shadow = in_cascade(1, shadow_texel.w);
    surface_finish = vec4(finish.x, finish.yzw / 255.0);
    gl_Position = view_projection * vec4(position * precedence(), 1.0);

#ifdef BOX
    int face = int(dot(abs(vertex_normal), vec3(0.0, 1.0, 2.0)) + 0.5);
    if (dot(vertex_normal, vec3(1.0)) < 0.0) face += 3;
    uint look = surfaces >> (4 * face);
    colour = tint;
    side = vec4(abs(size * axes), float(look & 7u), (look & 8u) == 0u ? switches.x : 0.0);
    side_position = local * axes + side.xy * 0.5;
#else
    colour = vec4(tint.rgb * vertex_paint.rgb / 255.0, tint.a);
    if (vertex_paint.a > 0.0) surface_finish.x = vertex_paint.a;
    mesh_position = local;
    mesh_normal = local_normal;
    picture_tint = texture_tint.rgb;
#ifdef WATER
    uv = tiling;
#else
    uv = vertex_uv * tiling;
#endif
#endif
}
