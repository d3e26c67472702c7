// One vertex of a shared mesh and the record that places it. Mirrors `mesh::Vertex` and `Record`.
layout(location = 0) in vec3 vertex_position;
layout(location = 1) in vec3 vertex_normal;
layout(location = 2) in vec2 vertex_uv;
layout(location = 3) in vec4 vertex_paint;
layout(location = 4) in vec4 row_x;  // rotation, and the position in w
layout(location = 5) in vec4 row_y;
layout(location = 6) in vec4 row_z;
layout(location = 7) in vec4 scale;  // w: how far the halves of a head are pulled apart
layout(location = 8) in vec2 tiling;
layout(location = 9) in vec4 tint;
layout(location = 10) in vec4 texture_tint;
layout(location = 11) in vec4 finish;  // pattern layer, reflectance, gloss, glow
layout(location = 12) in uint surfaces;

vec3 rotated(vec3 v) {
    return vec3(dot(row_x.xyz, v), dot(row_y.xyz, v), dot(row_z.xyz, v));
}

vec3 local_position() {
    vec3 position = vertex_position * scale.xyz;
    position.y += vertex_position.y > 0.0 ? scale.w : -scale.w;
    return position;
}

vec3 from_eye(vec3 local) {
    return vec3(row_x.w, row_y.w, row_z.w) - eye.xyz + rotated(local);
}
