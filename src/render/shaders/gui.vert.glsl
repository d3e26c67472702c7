// One instance is one `render::gui::Quad`; its four corners come from the vertex number.
layout(location = 0) in vec4 a_edges;
layout(location = 1) in vec4 a_texels;
layout(location = 2) in vec4 a_limits;
layout(location = 3) in vec4 a_colour;
layout(location = 4) in uint a_paint;

uniform vec2 u_target_size;

out vec2 v_texel;
flat out vec2 v_footprint;
flat out vec4 v_limits;
flat out vec4 v_colour;
flat out uint v_paint;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    vec2 unit = mix(a_edges.xy, a_edges.zw, corner) / u_target_size;
    gl_Position = vec4(unit.x * 2.0 - 1.0, 1.0 - unit.y * 2.0, 0.0, 1.0);

    v_texel = mix(a_texels.xy, a_texels.zw, corner);
    v_footprint = abs(a_texels.zw - a_texels.xy) / (a_edges.zw - a_edges.xy);
    v_limits = a_limits + vec4(0.5, 0.5, -0.5, -0.5);
    v_colour = vec4(a_colour.rgb * a_colour.a, a_colour.a);
    v_paint = a_paint;
}
