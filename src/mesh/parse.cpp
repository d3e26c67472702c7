#include "mesh/parse.h"

#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <spanstream>
#include <utility>
#include <vector>

#include <tiny_obj_loader.h>

namespace mesh {
namespace {

constexpr std::string_view kVersioned = "version ";
constexpr std::size_t kLongestVersion = 16;

// Which position, texture coordinate and normal a face's corner names, counted from 1; 0 for none.
using Corner = std::array<std::size_t, 3>;

// A negative index counts back from the latest entry.
std::optional<std::size_t> absolute_index(int index, std::size_t count) {
    const auto distance = static_cast<std::size_t>(std::abs(static_cast<long long>(index)));
    if (distance > count) return std::nullopt;
    return index < 0 ? count + 1 - distance : distance;
}

Triple flat_normal(const Triple& a, const Triple& b, const Triple& c) {
    const auto edge = [&](const Triple& to) {
        return std::array{double{to[0]} - a[0], double{to[1]} - a[1], double{to[2]} - a[2]};
    };
    const auto u = edge(b), v = edge(c);
    const std::array n{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double length = std::hypot(n[0], n[1], n[2]);
    if (!(length > 0)) return {0, 1, 0};
    return {static_cast<float>(n[0] / length), static_cast<float>(n[1] / length),
            static_cast<float>(n[2] / length)};
}

// Gathers the lines of a file as the tokenizer reports them.
class Assembly {
public:
    std::vector<Triple> positions;
    std::vector<Triple> normals;
    std::vector<std::array<float, 2>> uvs;

    void add_polygon(std::span<const tinyobj::index_t> indices) {
        for (std::size_t last = 2; last < indices.size() && !problem_; ++last) {
            const auto a = corner_of(indices[0]), b = corner_of(indices[last - 1]),
                       c = corner_of(indices[last]);
            if (!a || !b || !c) {
                problem_ = "a face names a vertex that the mesh lacks";
            } else if (faces_.size() == kMaxFaces) {
                problem_ = "the mesh has too many faces";
            } else {
                const Triple flat = flat_normal(position_of(*a), position_of(*b), position_of(*c));
                faces_.push_back({vertex_of(*a, flat), vertex_of(*b, flat), vertex_of(*c, flat)});
            }
        }
    }

    base::Result<Mesh> finish() && {
        if (problem_) return base::fail(problem_);
        return Mesh::make(std::move(vertices_), std::move(faces_));
    }

private:
    std::optional<Corner> corner_of(const tinyobj::index_t& index) const {
        const auto position = absolute_index(index.vertex_index, positions.size());
        const auto uv = absolute_index(index.texcoord_index, uvs.size());
        const auto normal = absolute_index(index.normal_index, normals.size());
        if (position.value_or(0) == 0 || !uv || !normal) return std::nullopt;
        return Corner{*position, *uv, *normal};
    }

    const Triple& position_of(const Corner& corner) const { return positions[corner[0] - 1]; }

    std::uint32_t vertex_of(const Corner& corner, const Triple& flat) {
        const auto [position, uv, normal] = corner;
        const auto next = static_cast<std::uint32_t>(vertices_.size());
        if (normal != 0) {
            const auto [known, is_new] = shared_.try_emplace(corner, next);
            if (!is_new) return known->second;
        }
        vertices_.push_back({.position = positions[position - 1],
                             .normal = normal != 0 ? normals[normal - 1] : flat,
                             .uv = uv != 0 ? uvs[uv - 1] : std::array<float, 2>{}});
        return next;
    }

    std::vector<Vertex> vertices_;
    std::vector<Face> faces_;
    std::map<Corner, std::uint32_t> shared_;
    const char* problem_ = nullptr;
};

tinyobj::callback_t callbacks() {
    tinyobj::callback_t on;
    on.vertex_cb = [](void* assembly, float x, float y, float z, float) {
        static_cast<Assembly*>(assembly)->positions.push_back({x, y, z});
    };
    on.normal_cb = [](void* assembly, float x, float y, float z) {
        static_cast<Assembly*>(assembly)->normals.push_back({x, y, z});
    };
    // The format counts v upward from the picture's bottom.
    on.texcoord_cb = [](void* assembly, float u, float v, float) {
        static_cast<Assembly*>(assembly)->uvs.push_back({u, 1 - v});
    };
    on.index_cb = [](void* assembly, tinyobj::index_t* indices, int count) {
        static_cast<Assembly*>(assembly)->add_polygon({indices, static_cast<std::size_t>(count)});
    };
    return on;
}

}  // namespace

base::Result<Mesh> parse(base::ByteView file) {
    const std::string_view text = base::as_text(file);
    if (text.starts_with(kVersioned)) {
        const std::string_view rest = text.substr(kVersioned.size(), kLongestVersion);
        return base::fail("mesh version " +
                          std::string(rest.substr(0, rest.find_first_not_of("0123456789."))));
    }
    if (text.size() > kMaxFileSize) return base::fail("the mesh file is too large");

    Assembly assembly;
    std::ispanstream stream{std::span<char>(const_cast<char*>(text.data()), text.size())};
    tinyobj::LoadObjWithCallback(stream, callbacks(), &assembly);
    return std::move(assembly).finish();
}

}  // namespace mesh
