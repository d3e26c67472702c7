#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"

namespace mesh {

/// Coordinates along x, y and z.
using Triple = std::array<float, 3>;

/// One corner that faces share.
struct Vertex {
    Triple position{};
    Triple normal{0, 1, 0};
    /// (0, 0) is a picture's top left corner.
    std::array<float, 2> uv{};
    /// Multiplies the colour that the mesh is drawn in.
    std::array<std::uint8_t, 3> colour{255, 255, 255};
    /// When not 0, the material pattern to show here in place of the draw's own.
    std::uint8_t pattern = 0;
};

/// Three vertex indices, counter-clockwise as seen from outside.
using Face = std::array<std::uint32_t, 3>;

/// Triangles that are safe to draw: every index names a vertex and every number is finite. Immutable.
class Mesh {
public:
    /// Checks and takes the lists. A mesh without faces is refused too.
    static base::Result<Mesh> make(std::vector<Vertex> vertices, std::vector<Face> faces);

    /// The corners that the faces index.
    std::span<const Vertex> vertices() const { return vertices_; }

    /// The faces that are drawn.
    std::span<const Face> base_faces() const { return faces_; }

    /// The least coordinate of any vertex on each axis.
    const Triple& min() const { return min_; }

    /// The greatest coordinate of any vertex on each axis.
    const Triple& max() const { return max_; }

private:
    Mesh() = default;

    std::vector<Vertex> vertices_;
    std::vector<Face> faces_;
    Triple min_{};
    Triple max_{};
};

}  // namespace mesh
