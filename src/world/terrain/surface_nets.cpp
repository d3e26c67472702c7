#include <algorithm>
#include <utility>

#include "world/terrain.h"
#include "world/terrain/cells.h"

namespace world::terrain {
namespace {

using math::Vec3;

/// The surface runs between cells of different classes and faces the lower one.
enum class Class : std::uint8_t { Air, Water, Solid };

constexpr Vec3 kCorners[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                              {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};

/// Pairs of `kCorners`.
constexpr std::pair<std::size_t, std::size_t> kEdges[12] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                                            {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

/// Meshes one chunk after another, with the same working arrays.
///
/// A cube spans eight neighbouring samples and is named by the index of its lowest.
class Mesher {
public:
    Mesher(std::span<const Chunk> chunks, bool water_mode)
        : chunks_(chunks), window_(chunks), water_mode_(water_mode) {}

    bool add_chunk(TerrainMesh& mesh, std::size_t index) {
        if (!has_two_classes(window_.move_to(index))) return true;
        read_samples();
        if (!add_vertices(mesh, chunks_[index])) return false;
        add_faces(mesh, chunks_[index].side);
        return true;
    }

private:
    bool has_two_classes(Contents contents) const {
        return (contents.solid && (contents.air || contents.water)) ||
               (water_mode_ && contents.air && contents.water);
    }

    Class class_of(Cell cell) const {
        if (cell.material > kWater) return Class::Solid;
        return water_mode_ && cell.material == kWater ? Class::Water : Class::Air;
    }

    /// The water's mesh leaves the faces between solid and air to the solid's.
    bool has_face_between(Class a, Class b) const {
        return a != b && (!water_mode_ || a == Class::Water || b == Class::Water);
    }

    void read_samples() {
        samples_ = window_.samples();
        const std::size_t width = window_.width();
        strides_ = {1, width * width, width};
        std::ranges::transform(kCorners, corner_offsets_.begin(), [this](Vec3 corner) {
            return index_of(corner.x > 0, corner.y > 0, corner.z > 0);
        });
        classes_.resize(samples_.size());
        std::ranges::transform(samples_, classes_.begin(), [this](Cell cell) { return class_of(cell); });
        vertices_.resize(samples_.size());
    }

    std::size_t index_of(std::size_t x, std::size_t y, std::size_t z) const {
        return x + y * strides_[1] + z * strides_[2];
    }

    bool add_vertices(TerrainMesh& mesh, const Chunk& chunk) {
        Coords first_sample = first_cell(chunk);
        for (std::int64_t& coordinate : first_sample) {
            --coordinate;
        }
        const std::size_t cubes = chunk.side + 2;
        return for_each_cell(cubes, cubes, [&](std::size_t x, std::size_t y, std::size_t z) {
            const std::size_t cube = index_of(x, y, z);
            const auto alike = [&](std::size_t offset) { return classes_[cube + offset] == classes_[cube]; };
            if (std::ranges::all_of(corner_offsets_, alike)) return true;
            vertices_[cube] = static_cast<std::uint32_t>(mesh.positions.size());
            const Vec3 position = (corner_of(first_sample, x, y, z) + mean_crossing(cube)) * kCellSide;
            return add_vertex(mesh, position, {}, fullest_material(cube));
        });
    }

    /// Where the vertex lies within its cube. The fuller a cell, the further the surface keeps from it.
    Vec3 mean_crossing(std::size_t cube) const {
        Vec3 sum;
        float crossings = 0;
        for (auto [inner, outer] : kEdges) {
            const Class inner_class = classes_[cube + corner_offsets_[inner]];
            const Class outer_class = classes_[cube + corner_offsets_[outer]];
            if (inner_class == outer_class) continue;
            if (inner_class < outer_class) std::swap(inner, outer);
            const float reach =
                static_cast<float>(samples_[cube + corner_offsets_[inner]].occupancy + 1) / 256;
            sum += kCorners[inner] + (kCorners[outer] - kCorners[inner]) * reach;
            ++crossings;
        }
        return (sum / crossings).clamp({}, Vec3::splat(1));
    }

    /// That of the fullest solid corner, the first on a tie; water when no corner is solid.
    std::uint8_t fullest_material(std::size_t cube) const {
        Cell fullest{kWater, 0};
        for (const std::size_t offset : corner_offsets_) {
            const Cell cell = samples_[cube + offset];
            if (cell.material > kWater &&
                (fullest.material == kWater || cell.occupancy > fullest.occupancy)) {
                fullest = cell;
            }
        }
        return fullest.material;
    }

    void add_faces(TerrainMesh& mesh, std::size_t side) const {
        for_each_cell(side, side, [&](std::size_t x, std::size_t y, std::size_t z) {
            const std::size_t sample = index_of(x + 1, y + 1, z + 1);
            for (std::size_t axis = 0; axis < 3; ++axis) {
                const Class here = classes_[sample];
                const Class next = classes_[sample + strides_[axis]];
                if (has_face_between(here, next)) add_quad(mesh, sample, axis, /*faces_forward=*/here > next);
            }
            return true;
        });
    }

    // The four cubes around a crossing edge all have that edge, so each has a vertex.
    void add_quad(TerrainMesh& mesh, std::size_t cube, std::size_t axis, bool faces_forward) const {
        const std::size_t u = strides_[axis == 0 ? 1 : 0];
        const std::size_t v = strides_[axis == 2 ? 1 : 2];
        const std::uint32_t a = vertices_[cube];
        const std::uint32_t b = vertices_[cube - u];
        const std::uint32_t c = vertices_[cube - u - v];
        const std::uint32_t d = vertices_[cube - v];
        // x, z and y make a left-handed frame, so the order is the other way round for y.
        if (faces_forward != (axis == 1)) {
            mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
        } else {
            mesh.indices.insert(mesh.indices.end(), {a, c, b, a, d, c});
        }
    }

    std::span<const Chunk> chunks_;
    Window window_;
    bool water_mode_;
    std::span<const Cell> samples_;
    // From a sample to the next along x, y and z.
    std::array<std::size_t, 3> strides_{};
    // From a cube's lowest sample to each of `kCorners`.
    std::array<std::size_t, 8> corner_offsets_{};
    std::vector<Class> classes_;
    // By cube; stale for a cube that the surface does not cross.
    std::vector<std::uint32_t> vertices_;
};

void compute_normals(TerrainMesh& mesh) {
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto triangle = std::span(mesh.indices).subspan(first, 3);
        const Vec3 a = mesh.positions[triangle[0]];
        const Vec3 normal = (mesh.positions[triangle[1]] - a).cross(mesh.positions[triangle[2]] - a);
        for (const std::uint32_t vertex : triangle) {
            mesh.normals[vertex] += normal;
        }
    }
    for (Vec3& normal : mesh.normals) {
        const Vec3 direction = normal.direction_or_zero();
        normal = direction == Vec3{} ? math::kUp : direction;
    }
}

}  // namespace

TerrainMesh surface_nets(std::span<const Chunk> chunks, bool water_mode) {
    Mesher mesher(chunks, water_mode);
    TerrainMesh surface = mesh_chunks(
        chunks.size(), [&](TerrainMesh& mesh, std::size_t index) { return mesher.add_chunk(mesh, index); });
    compute_normals(surface);
    return surface;
}

TerrainMesh smooth_surface_of(std::span<const Chunk> chunks) {
    return surface_nets(chunks, /*water_mode=*/false);
}

TerrainMesh smooth_water_of(std::span<const Chunk> chunks) {
    return surface_nets(chunks, /*water_mode=*/true);
}

std::array<float, 2> face_uv(Vec3 position, Vec3 normal, float scale) {
    const Vec3 scaled = position * scale;
    const Vec3 lean = normal.abs();
    if (lean.y > 0.5f) return {scaled.x, scaled.z};
    return {lean.x > 0.5f ? scaled.z : scaled.x, scaled.y};
}

}  // namespace world::terrain
