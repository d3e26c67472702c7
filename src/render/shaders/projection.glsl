// The right and up axes of the side of a box that `normal` is nearest to, as seen from outside.
mat2x3 side_axes(vec3 normal) {
    vec3 weight = abs(normal);
    vec3 side = step(0.0, normal) * 2.0 - 1.0;
    if (weight.y * 1.1 >= max(weight.x, weight.z)) return mat2x3(1.0, 0.0, 0.0, 0.0, 0.0, -side.y);
    if (weight.x > weight.z) return mat2x3(0.0, 0.0, -side.x, 0.0, 1.0, 0.0);
    return mat2x3(side.z, 0.0, 0.0, 0.0, 1.0, 0.0);
}
