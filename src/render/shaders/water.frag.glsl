// Shades water: two sizes of ripple, and a sky that shows more the flatter one looks.
uniform sampler2DArray ripples;

in vec3 position;
in vec3 normal;
in vec4 colour;
in vec3 tangent;
in vec3 bitangent;
in vec2 uv;  // the waves' size and speed
in vec3 mesh_position;
in vec3 mesh_normal;
flat in vec4 surface_finish;
out vec4 pixel;

vec2 slope(vec2 studs, float seconds) {
    float frame_count = switches.w;
    float frame = mod(seconds * 0.6 * frame_count / 4.0, frame_count);
    vec2 here = vec2(studs.x, -studs.y) / 16.0 + seconds * 0.011;
    vec2 fine = mix(texture(ripples, vec3(here, floor(frame))).rg,
                    texture(ripples, vec3(here, mod(floor(frame) + 1.0, frame_count))).rg, fract(frame));
    vec2 swell = texture(ripples, vec3(here.yx * 0.27 - seconds * 0.009, 0.0)).gr;
    return (fine * 2.0 + swell) - 384.0 / 255.0;
}

void main() {
    float range = length(position);
    vec3 view = position / range;
    vec2 tilt = slope(mesh_position * side_axes(mesh_normal), eye.w * uv.y * 0.1) * sqrt(uv.x) * 0.8;
    vec3 bent = normalize((gl_FrontFacing ? normal : -normal) + tangent * tilt.x + bitangent * tilt.y);
    float sun = sun_visibility();

    float grazing = 1.0 - clamp(-dot(view, bent), 0.0, 1.0);
    float mirror = (0.06 + 0.8 * grazing * grazing * grazing * grazing) * surface_finish.y;
    vec3 reflected = reflect(view, bent);
    reflected.y = abs(reflected.y);
    // A slanting ray passes through more water than a steep one.
    float opacity = mix(colour.a, 1.0, grazing * grazing * colour.a);
    vec4 body = vec4(colour.rgb * illumination(position, bent, sun), 1.0) * opacity;
    vec4 water = mix(body, vec4(sky_colour(reflected), 1.0), mirror);
    water.rgb += direct_light.rgb * (sun * glint(bent, view, 900.0));
    // Of the water's inside only a swimmer's ceiling shows; its far rim would double what lies before it.
    float shown = gl_FrontFacing || view.y > 0.0 ? water.a : 0.0;
    pixel = vec4(fogged(water.rgb / max(water.a, 1e-3), range), 1.0) * shown;
}
