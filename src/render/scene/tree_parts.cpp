/*
 * Turns the parts of a tree into boxes and mesh draws. A shaper visits one part at a time: it
 * picks the part's form, keeps a draw for it unless it is a plain box, and lays the decals over
 * either. Its answer tells the caller whether a box is still to be drawn, which is either recorded
 * as a set of ids or acted on at once by building the solid. Textures are cached within one
 * shaper, so parts handled by the same call share them.
 */
#include "render/scene/tree_parts.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/text.h"
#include "render/scene/assets.h"
#include "render/scene/geometry.h"
#include "render/scene/properties.h"
#include "render/scene/shapes.h"
#include "world/place.h"

namespace render::scene {
namespace {

using dod::Id;
using dod::dom::Dom;
using dod::dom::Instance;
using parts::MeshDraw;
using parts::Shape;
using world::math::Vec3;
using world::part::Part;

// Both types leave `form_of_mesh` before the table below is read, so its entries 0 and 5 only keep
// the other shapes at their indices.
constexpr std::uint32_t kHeadMesh = 0;
constexpr std::uint32_t kFileMesh = 5;

// By the MeshType enumeration. The head and the file mesh are read from files instead.
constexpr Shape kMeshTypeShapes[] = {
    Shape::Block, Shape::Torso,  Shape::Wedge,   Shape::Ball,  Shape::Cylinder, Shape::Block,
    Shape::Block, Shape::Column, Shape::Pyramid, Shape::Wedge, Shape::Wedge,    Shape::CornerWedge,
};

// By `world::part::Shape`.
constexpr Shape kPartShapes[] = {Shape::Block, Shape::Wedge, Shape::CornerWedge, Shape::Cylinder,
                                 Shape::Ball};

// The order of this list is also the order in which the draws and ids of the world's parts come
// out.
const auto& drawn_classes() {
    static const std::array classes = {"Part"_name,           "Seat"_name,           "MeshPart"_name,
                                       "WedgePart"_name,      "TrussPart"_name,      "SpawnLocation"_name,
                                       "UnionOperation"_name, "CornerWedgePart"_name};
    return classes;
}

// Needed where ids come from `descendants`, which can be of other classes.
bool is_drawn(const Instance& instance) {
    return !instance.destroyed && std::ranges::count(drawn_classes(), instance.class_name) > 0;
}

bool is_mesh(dod::Name name) {
    return name == "SpecialMesh"_name || name == "FileMesh"_name || name == "BlockMesh"_name ||
           name == "CylinderMesh"_name;
}

float reflectance_of(const Instance& instance) {
    return world::math::clamp(number_of(instance, "Reflectance"_name, 0), 0, 1);
}

// A ball is as wide as it collides, and a cylinder is always round.
Vec3 extent_of(const Part& part) {
    // The axis of a cylinder part is x, so the smaller of the other two sizes is its diameter: a
    // size of 4, 2, 3 gives 4, 2, 2.
    const float across = std::min(part.size.y, part.size.z);
    if (part.shape == world::part::Shape::Ball) return Vec3::splat(part.size.x);
    return part.shape == world::part::Shape::Cylinder ? Vec3{part.size.x, across, across} : part.size;
}

MeshDraw scaled(parts::SharedMesh mesh, Vec3 scale) {
    return {.mesh = std::move(mesh), .scale = scale};
}

// Turns parts into draws. A draw without a mesh stands for "this part stays a box".
class Shaper {
public:
    // Keeps references to both, so they must outlive the shaper.
    Shaper(const Dom& dom, const content::Resolver& resolver) : dom_(dom), resolver_(resolver) {}

    // Answers whether the part is more than a box.
    bool add(Id id) {
        const Instance& instance = dom_.get(id);
        const Part part = world::place::read_part(instance);
        // `solid_of` refuses such a part too, so answering false here does not bring it back as a
        // box.
        if (!part.is_finite()) return false;

        MeshDraw body = form_of(id, part);
        const bool is_box = !body.mesh;
        // The caller draws the box itself as a `Solid`, but decals still need a mesh to lie on.
        // This replaces the whole draw, so position, tint and the rest have to be set after it.
        if (is_box) body = parts::block_geometry(part.size);
        body.position = part.position;
        body.rotation = part.rotation;
        body.tint = Rgba::from_bytes(part.colour, opacity_of(instance));
        body.material = part.material;
        body.reflectance = reflectance_of(instance);
        // Pushed as a copy, because the decals below start from the same body. A shaped part with
        // opacity 0 adds no body, yet its decals are still drawn and the answer is still true.
        if (!is_box && body.tint.a > 0) meshes_.push_back(body);

        for (const Id child : dom_.children(id)) {
            const Instance& decal = dom_.get(child);
            if (decal.class_name == "Decal"_name || decal.class_name == "Texture"_name)
                add_decal(decal, body);
        }
        return !is_box;
    }

    // Makes room for the bodies only; decals can grow the list beyond it.
    void reserve(std::size_t draws) { meshes_.reserve(draws); }

    // Empties the shaper, which is why it can only be called on one that is given up.
    std::vector<MeshDraw> finish() && { return std::move(meshes_); }

private:
    // Chooses by precedence: a MeshPart uses its own file, then a mesh child overrides the part's
    // shape, and only then does the shape count. An empty result means a box.
    MeshDraw form_of(Id id, const Part& part) {
        const Instance& instance = dom_.get(id);
        if (instance.class_name == "MeshPart"_name) return fitted(instance, part.size);

        // The loop does not stop at the first match, so with several mesh children the last one
        // wins.
        std::optional<Id> last_mesh;
        for (const Id child : dom_.children(id)) {
            if (is_mesh(dom_.get(child).class_name)) last_mesh = child;
        }
        if (last_mesh) {
            MeshDraw draw = form_of_mesh(dom_.get(*last_mesh), part.size);
            draw.offset = vector_of(dom_.get(*last_mesh), "Offset"_name, {});
            return draw;
        }
        if (part.shape == world::part::Shape::Block) return {};
        return scaled(unit_mesh(kPartShapes[std::to_underlying(part.shape)]), extent_of(part));
    }

    // The scale means two things here. Built-in shapes multiply it with the part's size, so a size
    // of 4, 1, 2 and a scale of 0.5, 1, 1 give 2, 1, 2. A file mesh takes the scale alone and
    // ignores the part's size.
    MeshDraw form_of_mesh(const Instance& mesh, Vec3 size) {
        const Vec3 factors = vector_of(mesh, "Scale"_name, {1, 1, 1});
        const Vec3 extent = times(size, factors);
        if (mesh.class_name == "BlockMesh"_name) return parts::block_geometry(extent);
        if (mesh.class_name == "CylinderMesh"_name) {
            // This cylinder stands along y, unlike a cylinder part, which lies along x. An extent
            // of 3, 5, 2 becomes 2, 5, 2.
            const float across = std::min(extent.x, extent.z);
            return scaled(unit_mesh(Shape::Column), {across, extent.y, across});
        }

        // A mesh without a readable type counts as a head, unless its class is FileMesh.
        const std::uint32_t type = world::property::integer(mesh.get("MeshType"_name)).value_or(kHeadMesh);
        if (mesh.class_name == "FileMesh"_name || type == kFileMesh) return from_file(mesh, factors);
        if (type == kHeadMesh) {
            return parts::build(read_mesh(resolver_, "zavaveza://fonts/head.mesh"),
                                parts::head_scale(size, factors), {}, true, {}, {});
        }
        // A type past the end of the table becomes a block instead of reading beyond it.
        return scaled(unit_mesh(type < std::size(kMeshTypeShapes) ? kMeshTypeShapes[type] : Shape::Block),
                      extent);
    }

    MeshDraw from_file(const Instance& instance, Vec3 scale) {
        MeshDraw draw =
            scaled(read_mesh(resolver_, reference_of(instance, {"MeshId"_name, "MeshID"_name})), scale);
        draw.texture = texture(reference_of(instance, {"TextureId"_name, "TextureID"_name}));
        const Vec3 tint = vector_of(instance, "VertexColor"_name, {1, 1, 1});
        draw.texture_tint = {tint.x, tint.y, tint.z};
        return draw;
    }

    // Stretches the mesh from its own bounds to the part's size and moves its centre onto the
    // part's. On an axis where the mesh runs from 1 to 3 and the part is 4 long, the scale is 2
    // and the offset -4, so the mesh ends up between -2 and 2.
    MeshDraw fitted(const Instance& instance, Vec3 size) {
        MeshDraw draw = from_file(instance, {1, 1, 1});
        if (!draw.mesh) return draw;
        const world::math::Box box = bounds_of(*draw.mesh);
        for (std::size_t axis = 0; axis < 3; ++axis) {
            // A flat mesh has no length on one axis; it keeps the scale of 1 there, since dividing
            // would give infinity.
            if (box.max[axis] > box.min[axis])
                draw.scale[axis] = size[axis] / (box.max[axis] - box.min[axis]);
        }
        // The offset is in scaled units, so the scale must be final by now.
        draw.offset = -times(box.centre(), draw.scale);
        return draw;
    }

    // Takes the body's draw by value and changes only what differs, so the decal inherits its
    // place, scale, offset, material and reflectance.
    void add_decal(const Instance& decal, MeshDraw draw) {
        const float opacity = opacity_of(decal);
        if (opacity <= 0) return;
        draw.texture = texture(reference_of(decal, {"Texture"_name, "texture"_name}));
        if (!draw.texture) return;

        const parts::Side side = face_of(decal);
        if (decal.class_name == "Texture"_name) {
            // Measured on the body's mesh, so this has to come before `decal_mesh` replaces it.
            const world::math::Box box = bounds_of(*draw.mesh);
            const Vec3 extent = times(box.max - box.min, draw.scale);
            const auto [right, up] = parts::axes_of(normal_of(side));
            // A side 8 studs long with 2 studs per tile repeats the picture 4 times. The floor of
            // 0.01 guards against a tile size that is zero or negative, and `fmax` also drops one
            // that is not a number.
            const auto tiles = [&](Vec3 axis, dod::Name studs_per_tile) {
                return std::abs(extent.dot(axis)) / std::fmax(number_of(decal, studs_per_tile, 2), 0.01f);
            };
            draw.tiling = {tiles(right, "StudsPerTileU"_name), tiles(up, "StudsPerTileV"_name)};
        }
        draw.mesh = decal_mesh(draw.mesh, side);
        // Reads the alpha of the body, so it must run before the tint is overwritten with the
        // decal's own.
        draw.coat = draw.tint.a < 1 ? parts::Coat::Film : parts::Coat::Decal;
        draw.tint = {1, 1, 1, opacity};
        draw.texture_tint = colour_of(decal, "Color3"_name);
        if (draw.mesh) meshes_.push_back(std::move(draw));
    }

    // Whatever the read gives is remembered, even an empty texture, so a reference that fails is
    // not read again for the next decal.
    parts::SharedTexture texture(std::string_view reference) {
        if (const auto known = textures_.find(reference); known != textures_.end()) return known->second;
        return textures_.emplace(reference, read_texture(resolver_, reference)).first->second;
    }

    const Dom& dom_;
    const content::Resolver& resolver_;
    base::TextMap<parts::SharedTexture> textures_;
    std::vector<MeshDraw> meshes_;
};

ShapedParts shape_all(const Dom& dom, const content::Resolver& resolver, const std::vector<Id>& ids) {
    Shaper shaper(dom, resolver);
    std::unordered_set<Id> shaped;
    for (const Id id : ids) {
        if (is_drawn(dom.get(id)) && shaper.add(id)) shaped.insert(id);
    }
    return {std::move(shaper).finish(), std::move(shaped)};
}

}  // namespace

// Visibility is tested first, so that an invisible part does not cost a `read_part`.
std::optional<Solid> solid_of(const Dom& dom, Id id) {
    const Instance& instance = dom.get(id);
    const float opacity = opacity_of(instance);
    if (!is_drawn(instance) || opacity <= 0) return std::nullopt;
    const Part part = world::place::read_part(instance);
    if (!part.is_finite()) return std::nullopt;

    // The solid is made from the part alone; what only the instance knows is filled in afterwards.
    Solid solid = Solid::of(part);
    solid.id = id;
    solid.colour.a = opacity;
    solid.reflectance = reflectance_of(instance);
    return solid;
}

ShapedParts shaped_parts(const Dom& dom, const content::Resolver& resolver) {
    return shape_all(dom, resolver, parts_in_the_world(dom));
}

// Does not ask whether a part is kept out of the world, so it also serves an instance that the
// world does not show.
ShapedParts shaped_parts_under(const Dom& dom, const content::Resolver& resolver, Id top) {
    return shape_all(dom, resolver, dom.descendants(top));
}

DrawnParts drawn_parts(const Dom& dom, const content::Resolver& resolver) {
    const auto count = [&](std::span<const dod::Name> classes) {
        std::size_t sum = 0;
        for (const dod::Name class_name : classes) sum += dom.of_class(class_name).size();
        return sum;
    };
    // An estimate for reserving only: a ball of class Part is counted as a solid but ends up among
    // the meshes. The subtraction cannot go below zero, since all three classes are in
    // `drawn_classes`.
    const std::size_t shaped = count({{"WedgePart"_name, "CornerWedgePart"_name, "MeshPart"_name}});
    std::vector<Solid> solids;
    solids.reserve(count(drawn_classes()) - shaped);
    Shaper shaper(dom, resolver);
    shaper.reserve(shaped);

    // A large place does not fit the cache, so each part is visited once.
    for (const dod::Name class_name : drawn_classes()) {
        for (const Id id : dom.of_class(class_name)) {
            // `add` runs for its effect as well as its answer. Only a part that is in the world
            // and stays a box gets past this line.
            if (world::place::kept_out_of_the_world(dom, id) || shaper.add(id)) continue;
            if (const auto solid = solid_of(dom, id)) solids.push_back(*solid);
        }
    }
    return {std::move(solids), std::move(shaper).finish()};
}

std::vector<Id> parts_in_the_world(const Dom& dom) {
    std::vector<Id> ids;
    for (const dod::Name class_name : drawn_classes()) {
        for (const Id id : dom.of_class(class_name)) {
            if (!world::place::kept_out_of_the_world(dom, id)) ids.push_back(id);
        }
    }
    return ids;
}

}  // namespace render::scene
