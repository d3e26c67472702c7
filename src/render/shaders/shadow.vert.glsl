uniform int cascade;

void main() {
    gl_Position = to_cascade[cascade] * vec4(from_eye(local_position()), 1.0);
}
