/*
 * Builds what the client walks among and what it draws from the server's parts, and keeps the two
 * in step when a part moves. `world_to_scene_dressed` asks a `Wardrobe` for each visible part's
 * mesh, falls back on a plain box, and notes in a `PartIndex` where the part landed.
 * `PartIndex::move` later uses that note to shift the drawn part, and shifts its twin in the space
 * from `space_of`. Both builders leave out parts whose placement or size is not finite. A
 * `Wardrobe` lives for one call, so an asset is read at most once per scene.
 */
#include "client/link/scenes.h"

#include <optional>
#include <utility>

#include "client/link/numbers.h"
#include "dod/dom.h"
#include "render/scene/assets.h"
#include "render/scene/terrain.h"

namespace client::connection {
namespace {

using net::packet::Dressing;
using net::packet::Part;
using net::packet::Shape;
using render::Rgba;
using render::content::Resolver;
using render::parts::MeshDraw;
using render::parts::SharedMesh;
using render::parts::SharedTexture;
using render::scene::Scene;
using world::math::Vec3;

// Kinds up to this one convert to `world::part::Shape`; the mesh kinds count on from it, the head
// being the next.
constexpr std::uint8_t kBall = std::to_underlying(world::part::Shape::Ball);
constexpr std::uint8_t kHead = kBall + 1;

struct BuiltInMesh {
    std::string_view reference;
    /// The size of the part that shows it unscaled.
    Vec3 natural_size;
};

// By shape kind, from the ball on.
constexpr BuiltInMesh kBuiltInMeshes[] = {
    {"zavaveza://fonts/headL.mesh", {1.5f, 1.45f, 1.45f}},
    {"zavaveza://fonts/head.mesh", {1, 1, 1}},
    {"zavaveza://fonts/torso.mesh", {2, 2, 1}},
    {"zavaveza://fonts/leftarm.mesh", {1, 2, 1}},
    {"zavaveza://fonts/rightarm.mesh", {1, 2, 1}},
    {"zavaveza://fonts/leftleg.mesh", {1, 2, 1}},
    {"zavaveza://fonts/rightleg.mesh", {1, 2, 1}},
};

// For numbers that are not worth losing a part or a terrain over: infinity and NaN become 0, and
// anything else passes unchanged.
float finite_or_zero(float number) {
    return std::isfinite(number) ? number : 0;
}

bool is_sound(const Shape& shape) {
    return is_somewhere(shape) && all_finite(shape.size);
}

// Maps the opacity byte onto 0 to 1: 255 is 1 and 51 is 0.2.
Rgba tint_of(const Shape& shape) {
    return Rgba::from_bytes(shape.colour, shape.opacity / 255.0f);
}

// Reads each reference once, a failure too. The references must outlive it.
template <class Asset, Asset (*Read)(const Resolver&, std::string_view)>
class Shelf {
public:
    explicit Shelf(const Resolver* resolver) : resolver_(resolver) {}

    Asset operator[](std::string_view reference) {
        if (!resolver_ || reference.empty()) return nullptr;
        const auto [entry, is_new] = known_.try_emplace(reference);
        if (is_new) entry->second = Read(*resolver_, reference);
        return entry->second;
    }

private:
    const Resolver* resolver_;
    std::unordered_map<std::string_view, Asset> known_;
};

// Finds the mesh and the picture that a part is drawn with.
class Wardrobe {
public:
    explicit Wardrobe(const Resolver* resolver) : meshes_(resolver), textures_(resolver) {}

    // Neither placed nor tinted yet. None for a plain box.
    std::optional<MeshDraw> draw_for(const Shape& shape, const Dressing* dressing) {
        if (dressing) {
            // A dressing whose mesh and texture both fail to load does not settle the matter: the
            // part falls through to its built-in mesh.
            if (auto draw = own_mesh(*dressing)) return draw;
            if (auto draw = textured_box(shape, *dressing)) return draw;
        }
        return built_in_mesh(shape);
    }

private:
    std::optional<MeshDraw> own_mesh(const Dressing& dressing) {
        SharedMesh mesh = meshes_[dressing.mesh];
        if (!mesh) return std::nullopt;
        const Vec3 scale = vector_of(dressing.mesh_scale);
        // The choice of picture goes by whether a mesh texture is named, not by whether it can be
        // read. A scale of (0, 0, 0) or one that is not finite becomes 1 on all axes, but (0, 1,
        // 1) is kept. The part's own size plays no role.
        return MeshDraw{
            .mesh = std::move(mesh),
            .texture = textures_[dressing.mesh_texture.empty() ? dressing.texture : dressing.mesh_texture],
            .scale = scale.is_finite() && scale != Vec3{} ? scale : Vec3::splat(1)};
    }

    std::optional<MeshDraw> textured_box(const Shape& shape, const Dressing& dressing) {
        SharedTexture texture = textures_[dressing.texture];
        if (!texture) return std::nullopt;
        MeshDraw draw = render::parts::block_geometry(vector_of(shape.size));
        draw.texture = std::move(texture);
        return draw;
    }

    std::optional<MeshDraw> built_in_mesh(const Shape& shape) {
        // Also guards the array index below: kinds before the ball would give a negative index,
        // and those past the right leg would overrun the table.
        if (shape.kind < kBall || shape.kind >= kBall + std::size(kBuiltInMeshes)) return std::nullopt;
        const auto& [reference, natural] = kBuiltInMeshes[shape.kind - kBall];
        SharedMesh mesh = meshes_[reference];
        if (!mesh) return std::nullopt;
        const Vec3 size = vector_of(shape.size);
        // A torso part of size (4, 2, 1) over a natural (2, 2, 1) gives a scale of (2, 1, 1).
        const Vec3 scale{size.x / natural.x, size.y / natural.y, size.z / natural.z};
        if (shape.kind != kHead) return MeshDraw{.mesh = std::move(mesh), .scale = scale};
        return MeshDraw{.mesh = std::move(mesh),
                        .texture = textures_[kFaceTexture],
                        .scale = render::parts::head_scale(scale, Vec3::splat(1.25f)),
                        .head = true};
    }

    Shelf<SharedMesh, render::scene::read_mesh> meshes_;
    Shelf<SharedTexture, render::scene::read_texture> textures_;
};

PartIndex::Entry add_mesh(Scene& scene, const Shape& shape, MeshDraw draw) {
    draw.tint = tint_of(shape);
    // Material 0 becomes plastic for a mesh, whereas `add_box` passes it on as it is.
    draw.material = shape.material != 0 ? shape.material : world::part::kPlastic;
    scene.meshes.push_back(
        render::parts::place_geometry(std::move(draw), {}, vector_of(shape.position), rotation_of(shape)));
    // The position in the list is the part's address in the index, so the list must not be
    // reordered afterwards.
    return {PartIndex::Entry::List::Meshes, static_cast<std::uint32_t>(scene.meshes.size() - 1)};
}

// The solid's own id stays 0, because picking takes it for an instance.
PartIndex::Entry add_box(Scene& scene, const Shape& shape, const Dressing* dressing) {
    // The reflectance is screened here because it comes from the dressing, which `is_sound` does
    // not look at.
    scene.solids.push_back({.colour = tint_of(shape),
                            .position = vector_of(shape.position),
                            .rotation = rotation_of(shape),
                            .size = vector_of(shape.size),
                            .reflectance = dressing ? finite_or_zero(dressing->reflectance) : 0,
                            .surfaces = shape.surfaces,
                            .material = shape.material});
    return {PartIndex::Entry::List::Solids, static_cast<std::uint32_t>(scene.solids.size() - 1)};
}

}  // namespace

void PartIndex::note(std::uint32_t id, Entry entry) {
    // Parts with id 0 are drawn but cannot be found again. Of parts that share an id, the last one
    // drawn is the one that moves.
    if (id != 0) entries_.insert_or_assign(id, entry);
}

// The shape must have passed `vet`, as nothing here checks its numbers. The scene and the space
// are updated apart, because a part may be in one alone: a fully transparent part is in the space
// but was not drawn.
void PartIndex::move(const net::packet::to_client::BrickMoved& moved, Scene& scene,
                     world::space::Space& space) const {
    const auto place = [position = vector_of(moved.shape.position),
                        rotation = rotation_of(moved.shape)](auto& thing) {
        thing.position = position;
        thing.rotation = rotation;
    };
    if (const auto found = entries_.find(moved.id); found != entries_.end()) {
        const auto [list, index] = found->second;
        if (list == Entry::List::Solids && index < scene.solids.size()) place(scene.solids.edit(index));
        if (list == Entry::List::Meshes && index < scene.meshes.size()) place(scene.meshes.edit(index));
    }
    if (const world::part::Part* known = space.get(moved.id)) {
        world::part::Part part = *known;
        place(part);
        space.replace(part);
    }
}

world::space::Space space_of(std::span<const Part> parts) {
    world::space::Space space;
    for (const auto& [id, shape] : parts) {
        if (!is_sound(shape)) continue;
        // Opacity turns into its opposite, 255 into transparency 0 and 51 into 0.8. Kinds past the
        // ball differ to the eye only and count as blocks here.
        space.insert(
            {.id = id,
             .position = vector_of(shape.position),
             .rotation = rotation_of(shape),
             .size = vector_of(shape.size),
             .transparency = 1 - shape.opacity / 255.0f,
             .material = shape.material,
             .surfaces = shape.surfaces,
             .colour = shape.colour,
             .shape = shape.kind <= kBall ? world::part::Shape{shape.kind} : world::part::Shape::Block,
             .collidable = shape.collidable,
             .pinned = true});
    }
    return space;
}

IndexedScene world_to_scene_dressed(std::span<const Part> parts,
                                    std::span<const net::packet::PartDressing> dressings,
                                    net::packet::Rgb ambient, const Resolver* resolver) {
    std::unordered_map<std::uint32_t, const Dressing*> worn(dressings.size());
    // Pointers into the dressings avoid copies and hold for this call. If an id is dressed twice,
    // the later dressing wins.
    for (const auto& [id, dressing] : dressings) worn[id] = &dressing;

    IndexedScene drawn;
    drawn.scene.lighting.ambient = Rgba::from_bytes(ambient);
    drawn.parts.reserve(parts.size());
    Wardrobe wardrobe(resolver);
    for (const auto& [id, shape] : parts) {
        // Invisible parts are dropped before the wardrobe is asked, so they cause no reads.
        if (shape.opacity == 0 || !is_sound(shape)) continue;
        const auto found = worn.find(id);
        const Dressing* dressing = found != worn.end() ? found->second : nullptr;
        auto draw = wardrobe.draw_for(shape, dressing);
        drawn.parts.note(id, draw ? add_mesh(drawn.scene, shape, *std::move(draw))
                                  : add_box(drawn.scene, shape, dressing));
    }
    return drawn;
}

Scene terrain_scene(net::packet::to_client::Terrain terrain, const Resolver* resolver) {
    using dod::types::BinaryString;
    if (!resolver) return {};
    // `terrain_draws` reads its input from an instance tree, so a throwaway one is made with a
    // Terrain under a Workspace.
    dod::dom::Dom dom;
    const dod::Id id = dom.insert("Terrain"_name, "Terrain", dom.insert("Workspace"_name, "Workspace"));
    const Rgba water = Rgba::from_bytes(terrain.water_color);
    dom.set(id, "SmoothGrid"_name, BinaryString{std::move(terrain.smooth_grid)});
    dom.set(id, "ClusterGridV3"_name, BinaryString{std::move(terrain.cluster_grid_v3)});
    dom.set(id, "MaterialColors"_name, BinaryString{std::move(terrain.material_colors)});
    dom.set(id, "WaterColor"_name, dod::types::Color3{water.r, water.g, water.b});
    dom.set(id, "WaterTransparency"_name, finite_or_zero(terrain.water_transparency));
    dom.set(id, "WaterReflectance"_name, finite_or_zero(terrain.water_reflectance));
    dom.set(id, "WaterWaveSize"_name, finite_or_zero(terrain.water_wave_size));
    dom.set(id, "WaterWaveSpeed"_name, finite_or_zero(terrain.water_wave_speed));
    return {.meshes = render::scene::terrain_draws(dom)};
}

// The fog distances, latitude and clock time pass as they are and rely on `vet` having refused a
// packet with bad numbers; brightness is held to 0 to 4, so 10 becomes 4.
render::scene::Lighting lighting_of(const net::packet::to_client::Lighting& sent) {
    return {.ambient = Rgba::from_bytes(sent.ambient),
            .outdoor_ambient = Rgba::from_bytes(sent.outdoor_ambient),
            .colour_shift_top = Rgba::from_bytes(sent.color_shift_top),
            .colour_shift_bottom = Rgba::from_bytes(sent.color_shift_bottom),
            .fog_colour = Rgba::from_bytes(sent.fog_color),
            .fog_start = sent.fog_start,
            .fog_end = sent.fog_end,
            .brightness = world::math::clamp(sent.brightness, 0, 4),
            .geographic_latitude = sent.geographic_latitude,
            .sun_direction = render::scene::sun_at_latitude(sent.clock_time, sent.geographic_latitude),
            .outlines = sent.outlines,
            .global_shadows = sent.global_shadows,
            .no_sky = !sent.sky_shown};
}

}  // namespace client::connection
