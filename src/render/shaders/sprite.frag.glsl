uniform sampler2DArray sheets;  // premultiplied

in vec3 uv;
flat in vec4 colour;
out vec4 pixel;

void main() {
    pixel = texture(sheets, uv) * colour;
}
