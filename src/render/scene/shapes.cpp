/*
 * Builds the built-in shapes inside the unit cube and cuts decals out of other meshes. `Builder`
 * gathers vertices and faces from flat polygons and smooth sheets, and `finish` turns them into a
 * shared mesh. `unit_mesh` makes all the shapes on its first call, while `decal_mesh` runs
 * `project` once for each mesh and side on a thread and remembers the result. Both lay out
 * pictures through `axes_of` and `uv_on`, so a change there turns the pictures on shapes and
 * decals alike.
 */
#include "render/scene/shapes.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

#include "render/scene/geometry.h"

namespace render::parts {
namespace {

using world::math::Vec3;

constexpr std::uint32_t kSegments = 32;
constexpr std::uint32_t kRings = 16;
constexpr float kPi = std::numbers::pi_v<float>;

// Where a point of the unit cube falls in a picture that covers one side of it.
std::array<float, 2> uv_on(const SideAxes& axes, Vec3 point) {
    // Pictures run downward, so `up` is subtracted. On the side facing +Z, the corner at -0.5, 0.5
    // gets 0, 0, the picture's top left.
    return {0.5f + point.dot(axes.right), 0.5f - point.dot(axes.up)};
}

class Builder {
public:
    // A flat convex polygon, counter-clockwise from outside.
    void polygon(const std::vector<Vec3>& corners) {
        // The first three corners alone set the normal, so they must not lie on one line.
        const Vec3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]).direction_or_zero();
        const std::uint32_t first = next_index();
        for (const Vec3 corner : corners) vertex(corner, normal, uv_on(axes_of(normal), corner));
        // A fan around the first corner: four corners give the triangles 0, 1, 2 and 0, 2, 3.
        for (std::uint32_t last = first + 2; last < next_index(); ++last)
            faces_.push_back({first, last - 1, last});
    }

    // A smooth sheet; `point_at` gives the position and the normal for each place of its picture.
    template <class PointAt>
    void sheet(std::uint32_t columns, std::uint32_t rows, PointAt point_at) {
        // Both ends are included, so 32 columns make 33 vertices a row. The last column repeats
        // the places of the first when a sheet closes, but with u at 1 instead of 0, which keeps
        // the picture from running backwards across the seam.
        for (std::uint32_t row = 0; row <= rows; ++row) {
            for (std::uint32_t column = 0; column <= columns; ++column) {
                const float u = static_cast<float>(column) / static_cast<float>(columns);
                const float v = static_cast<float>(row) / static_cast<float>(rows);
                const auto [position, normal] = point_at(u, v);
                const std::uint32_t here = next_index();
                vertex(position, normal, {u, v});
                if (row == 0 || column == 0) continue;
                // One full row back, to the same column. For the faces to look outward, u must run
                // to the right and v downward as seen from outside.
                const std::uint32_t above = here - columns - 1;
                faces_.push_back({here, above, above - 1});
                faces_.push_back({here, above - 1, here - 1});
            }
        }
    }

    SharedMesh finish() {
        // Moves both lists out, so a builder makes one mesh.
        return std::make_shared<const mesh::Mesh>(
            mesh::Mesh::make(std::move(vertices_), std::move(faces_)).value());
    }

private:
    std::uint32_t next_index() const { return static_cast<std::uint32_t>(vertices_.size()); }

    void vertex(Vec3 position, Vec3 normal, std::array<float, 2> uv) {
        vertices_.push_back({.position = triple_of(position), .normal = triple_of(normal), .uv = uv});
    }

    std::vector<mesh::Vertex> vertices_;
    std::vector<mesh::Face> faces_;
};

// A block whose top is the rectangle between two corners, which may shrink to an edge or a point.
SharedMesh tapered(Vec3 top_low, Vec3 top_high) {
    Builder builder;
    for (const Vec3 normal : {Vec3{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}) {
        const auto [right, up] = axes_of(normal);
        std::vector<Vec3> corners;
        for (const Vec3 from_centre : {-right - up, right - up, right + up, up - right}) {
            Vec3 corner = (normal + from_centre) * 0.5f;
            // Only the upper corners move; the base stays a full square. For the wedge, the top
            // side's four corners fall onto two points at z 0.5, and the repeats are dropped.
            if (corner.y > 0) corner = corner.clamp(top_low, top_high);
            if (corners.empty() || (corner != corners.back() && corner != corners.front()))
                corners.push_back(corner);
        }
        // A side that shrank to an edge or a point has no area, so it gets no polygon.
        if (corners.size() >= 3) builder.polygon(corners);
    }
    return builder.finish();
}

// Around an axis, counter-clockwise as seen from its end.
Vec3 around(Vec3 axis, float turns) {
    const auto [right, up] = axes_of(axis);
    // Both ends of a full turn must be the very same point, or the seam would show.
    const float angle = turns < 1 ? turns * 2 * kPi : 0;
    return up * std::cos(angle) - right * std::sin(angle);
}

SharedMesh cylinder(Vec3 axis) {
    Builder builder;
    builder.sheet(kSegments, 1, [&](float u, float v) {
        return std::pair(around(axis, u) * 0.5f + axis * (0.5f - v), around(axis, u));
    });
    std::vector<Vec3> near_end;
    std::vector<Vec3> far_end;
    for (std::uint32_t segment = 0; segment < kSegments; ++segment) {
        const Vec3 rim = around(axis, static_cast<float>(segment) / kSegments) * 0.5f;
        near_end.push_back(rim + axis * 0.5f);
        // Added at the front to reverse the order, since this end is seen from the other direction
        // and must also run counter-clockwise. The ends have vertices of their own, so the rim
        // stays sharp.
        far_end.insert(far_end.begin(), rim - axis * 0.5f);
    }
    builder.polygon(near_end);
    builder.polygon(far_end);
    return builder.finish();
}

SharedMesh ball() {
    Builder builder;
    builder.sheet(kSegments, kRings, [](float u, float v) {
        const Vec3 normal =
            around(world::math::kUp, u) * std::sin(v * kPi) + world::math::kUp * std::cos(v * kPi);
        return std::pair(normal * 0.5f, normal);
    });
    return builder.finish();
}

SharedMesh project(const mesh::Mesh& whole, Vec3 toward) {
    const Vec3 centre = (vector_of(whole.min()) + vector_of(whole.max())) * 0.5f;
    // The lower limit keeps a flat mesh from dividing by zero below.
    const Vec3 extent = (vector_of(whole.max()) - vector_of(whole.min())).max(Vec3::splat(1e-6f));
    const Vec3 to_unit{1 / extent.x, 1 / extent.y, 1 / extent.z};
    std::vector<mesh::Vertex> vertices(whole.vertices().begin(), whole.vertices().end());
    for (mesh::Vertex& vertex : vertices) {
        // Scales the mesh's extent to the unit cube first. If x runs from 2 to 6, the centre is 4
        // and the extent 4, so a vertex at 6 lands on 0.5.
        vertex.uv = uv_on(axes_of(toward), times(vector_of(vertex.position) - centre, to_unit));
    }

    std::vector<mesh::Face> faces;
    for (const mesh::Face& face : whole.base_faces()) {
        const auto corner = [&](std::size_t index) { return vector_of(vertices[face[index]].position); };
        const Vec3 normal = (corner(1) - corner(0)).cross(corner(2) - corner(0));
        // Keeps faces turned less than about 87 degrees away from the side. Comparing against the
        // length avoids a division, and a face without area fails because 0 is not greater than 0.
        if (normal.dot(toward) > 0.05f * normal.length()) faces.push_back(face);
    }
    auto made = mesh::Mesh::make(std::move(vertices), std::move(faces));
    return made ? std::make_shared<const mesh::Mesh>(std::move(*made)) : nullptr;
}

}  // namespace

const SharedMesh& unit_mesh(Shape shape) {
    // The order must match `Shape`, whose value is the index.
    static const std::array meshes = {
        tapered({-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}),
        tapered({-0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}),
        tapered({0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}),
        cylinder({1, 0, 0}),
        cylinder({0, 1, 0}),
        ball(),
        tapered({-0.35f, 0.5f, -0.5f}, {0.35f, 0.5f, 0.5f}),
        tapered({0, 0.5f, 0}, {0, 0.5f, 0}),
    };
    return meshes[std::to_underlying(shape)];
}

Vec3 normal_of(Side side) {
    Vec3 normal;
    // Sides three apart share an axis: Front is 5, and 5 % 3 gives z, with -1 because it comes
    // after Back.
    normal[std::to_underlying(side) % 3u] = side <= Side::Back ? 1 : -1;
    return normal;
}

SideAxes axes_of(Vec3 normal) {
    const Vec3 weight = normal.abs();
    const auto sign = [](float value) { return value < 0 ? -1.0f : 1.0f; };
    // Y must be strictly the largest to win. A tie between x and y goes to x if z is smaller, and
    // a tie between x and z goes to z, as does a zero normal.
    if (weight.y > weight.x && weight.y > weight.z) return {{1, 0, 0}, {0, 0, -sign(normal.y)}};
    if (weight.x > weight.z) return {{0, 0, -sign(normal.x)}, world::math::kUp};
    return {{sign(normal.z), 0, 0}, world::math::kUp};
}

SharedMesh decal_mesh(const SharedMesh& mesh, Side side) {
    using Sides = std::map<Side, SharedMesh>;
    // Keys are compared by ownership, not by address, so an expired key keeps its place in the
    // order and a new mesh at a reused address is not taken for the old one.
    thread_local std::map<std::weak_ptr<const mesh::Mesh>, Sides, std::owner_less<>> made;
    auto known = made.find(mesh);
    if (known == made.end()) {
        std::erase_if(made, [](const auto& entry) { return entry.first.expired(); });
        known = made.emplace(mesh, Sides{}).first;
    }
    // A null result is stored as well, so a side without faces is not projected again.
    const auto [decal, is_new] = known->second.try_emplace(side);
    if (is_new) decal->second = project(*mesh, normal_of(side));
    return decal->second;
}

}  // namespace render::parts
