#include "mesh/mesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mesh {
namespace {

bool is_finite(const Vertex& vertex) {
    const auto finite = [](const auto& numbers) {
        return std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); });
    };
    return finite(vertex.position) && finite(vertex.normal) && finite(vertex.uv);
}

}  // namespace

base::Result<Mesh> Mesh::make(std::vector<Vertex> vertices, std::vector<Face> faces) {
    if (faces.empty()) return base::fail("the mesh has no faces");
    if (std::ranges::any_of(faces,
                            [&](const Face& face) { return std::ranges::max(face) >= vertices.size(); })) {
        return base::fail("a face names a vertex that the mesh lacks");
    }
    if (!std::ranges::all_of(vertices, is_finite))
        return base::fail("the mesh holds a number that is not finite");

    Mesh mesh;
    mesh.min_ = mesh.max_ = vertices.front().position;
    for (const Vertex& vertex : vertices) {
        for (std::size_t axis = 0; axis < 3; ++axis) {
            mesh.min_[axis] = std::min(mesh.min_[axis], vertex.position[axis]);
            mesh.max_[axis] = std::max(mesh.max_[axis], vertex.position[axis]);
        }
    }
    mesh.vertices_ = std::move(vertices);
    mesh.faces_ = std::move(faces);
    return mesh;
}

}  // namespace mesh
