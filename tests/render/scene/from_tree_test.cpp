/*
 * Checks how a tree of instances becomes a scene of solids, shaped meshes, decals, lamps, effects
 * and terrain. The fixture offers a Workspace and a temporary content folder with a few small
 * files. Tests add instances, build the scene through scene() or call one of the readers below it,
 * and compare the result. A part ends up as a plain box in `solids` or as a draw in `meshes`, so
 * many tests check both lists.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "render/images/png.h"
#include "render/scene/assets.h"
#include "render/scene/geometry.h"
#include "render/scene/shapes.h"
#include "render/scene/terrain.h"
#include "render/scene/tree_parts.h"
#include "support/folders.h"
#include "support/gui_tree.h"
#include "support/land.h"

namespace render::scene {
namespace {

using namespace dod::types;
using parts::Shape;
using world::math::Vec3;

class FromTree : public testing::Test, protected support::GuiTree {
protected:
    // The triangle spans 1 to 3 in x and 0 to 4 in y, so it is not centred on the origin. The
    // second mesh has a version line and nothing after it, which makes it unreadable.
    FromTree() {
        put("tri.mesh", base::as_bytes("v 1 0 0\nv 3 0 0\nv 1 4 0\nf 1 2 3\n"));
        put("new.mesh", base::as_bytes("version 4.00\n"));
        put("dot.png", encode_png(base::Bytes(4, 255), 1, 1).value());
    }

    // ASSERT_TRUE returns from the function it stands in, which a constructor does not allow. A
    // failure here ends put() but not its caller.
    void put(const char* name, base::ByteView file) { ASSERT_TRUE(base::write_file(folder / name, file)); }
    Scene scene() const { return Scene::from_dom_in(dom, resolver); }

    support::TempFolder folder;
    // The resolver is given the folder's path, so `folder` has to be declared before it.
    content::Resolver resolver{std::nullopt, folder.path()};
    dod::Id workspace = add("Workspace", std::nullopt);
};

TEST_F(FromTree, ReadsAPartsBox) {
    const dod::Id part = add("Seat", workspace,
                             {{"Size", Vector3{-2, 3, 4}},
                              {"Color", Color3{1, 0, 0}},
                              {"Reflectance", 7},
                              {"Transparency", 0.5},
                              {"LocalTransparencyModifier", 0.5f},
                              {"Material", Enum{0}}});
    const Solid solid = solid_of(dom, part).value();
    EXPECT_EQ(solid.id, part);
    // A negative size counts by its magnitude.
    EXPECT_EQ(solid.size, (Vec3{2, 3, 4}));
    // The two transparencies multiply what they let remain: (1 - 0.5) * (1 - 0.5) = 0.25.
    EXPECT_EQ(solid.colour, (Rgba{1, 0, 0, 0.25f}));
    // Reflectance is held to at most 1, and a Material of 0 becomes 256.
    EXPECT_EQ(solid.reflectance, 1);
    EXPECT_EQ(solid.material, 256);
}

// Each instance has one reason to be left out: it is stored away, fully transparent, at a position
// that is no number, a NegateOperation or already destroyed.
TEST_F(FromTree, LeavesOutWhatIsStoredInvisibleOrNowhere) {
    add("Part", add("Model", add("ReplicatedStorage", std::nullopt)));
    add("Part", workspace, {{"LocalTransparencyModifier", 1.0f}});
    add("WedgePart", workspace, {{"Transparency", 1.0f}});
    add("Part", workspace, {{"CFrame", CFrame{{NAN, 0, 0}}}});
    add("NegateOperation", workspace);
    dom.destroy(add("Part", workspace));
    EXPECT_TRUE(scene().solids.empty());
    EXPECT_TRUE(scene().meshes.empty());
}

TEST_F(FromTree, GivesEachPartItsShapeOrABox) {
    const dod::Id model = add("Model", workspace);
    const Properties sized = {{"size", Vector3{6, 2, 4}}};
    add("WedgePart", model, sized);
    set(add("Part", model, sized), {{"shape", Enum{2}}});
    add("SpecialMesh", add("Part", model, sized), {{"MeshType", Enum{3}}, {"Scale", Vector3{1, 2, 1}}});
    set(add("MeshPart", model, sized),
        {{"MeshID", "zavaveza://tri.mesh"}, {"TextureID", "zavaveza://dot.png"}});
    // A part whose mesh cannot be read must not vanish. It stays out of `shaped.ids` and is drawn
    // as a box.
    const dod::Id unread = add("Part", model);
    add("SpecialMesh", unread, {{"MeshType", Enum{5}}, {"MeshId", "zavaveza://new.mesh"}});
    add("UnionOperation", model);

    const ShapedParts shaped = shaped_parts_under(dom, resolver, model);
    ASSERT_EQ(shaped.meshes.size(), 4u);
    EXPECT_EQ(shaped.meshes[0].mesh, unit_mesh(Shape::Wedge));
    EXPECT_EQ(shaped.meshes[1].mesh, unit_mesh(Shape::Cylinder));
    // The part is 6 by 2 by 4. A cylinder has a round section, so the smaller of height and depth,
    // 2, serves for both.
    EXPECT_EQ(shaped.meshes[1].scale, (Vec3{6, 2, 2}));
    // The SpecialMesh doubles the height of 2, so the scale is 4 both ways.
    EXPECT_EQ(shaped.meshes[2].scale, (Vec3{6, 4, 4}));
    // The mesh is centred and stretched to the part's 6 by 2. From the middle (2, 2), x gives (3 -
    // 2) * 6 / 2 = 3 and y gives (4 - 2) * 2 / 4 = 1.
    EXPECT_EQ(shaped.meshes[3].to_world({3, 4, 0}), (Vec3{3, 1, 0}));
    EXPECT_TRUE(shaped.meshes[3].texture);
    EXPECT_FALSE(shaped.ids.contains(unread));
    // The two boxes are the part with the unread mesh and the union.
    EXPECT_EQ(scene().solids.size(), 2u);
}

TEST_F(FromTree, LaysDecalsOnTheirSideAndSharesTheirPicture) {
    const dod::Id box = add("Part", workspace, {{"size", Vector3{8, 1, 6}}});
    add("Texture", box, {{"Texture", "zavaveza://dot.png"}, {"Face", Enum{1}}, {"StudsPerTileU", 4}});
    add("Decal", box, {{"Texture", "zavaveza://missing.png"}});
    // An invisible part adds no solid but still shows its decal. The space before the reference is
    // ignored.
    add("Decal", add("Part", workspace, {{"Transparency", 1}}), {{"Texture", " zavaveza://dot.png"}});

    const Scene built = scene();
    EXPECT_EQ(built.solids.size(), 1u);
    ASSERT_EQ(built.meshes.size(), 2u);
    // The side measures 8 by 6 studs. Tiles are 4 studs wide, as set, and 2 high by default, so
    // they repeat 2 and 3 times.
    EXPECT_THAT(built.meshes[0].tiling, testing::ElementsAre(2, 3));
    EXPECT_EQ(built.meshes[0].coat, parts::Coat::Decal);
    EXPECT_EQ(built.meshes[1].coat, parts::Coat::Film);
    const mesh::Mesh& front = *built.meshes[1].mesh;
    EXPECT_EQ(vector_of(front.vertices()[front.base_faces()[0][0]].normal), (Vec3{0, 0, -1}));
    // Both draws use one picture, so it is counted once.
    EXPECT_EQ(built.texture_count(), 1u);
}

TEST_F(FromTree, ReadsLightingEffectsAndLamps) {
    const dod::Id lighting = add("Lighting", std::nullopt, {{"ClockTime", 6}, {"FogEnd", 90.0}});
    add("Sky", lighting, {{"StarCount", -5}});
    add("BloomEffect", lighting, {{"Size", 10}});
    add("BlurEffect", lighting, {{"Enabled", false}});
    // Effects count under Lighting, so this one must stay without effect.
    add("ColorCorrectionEffect", workspace);
    const dod::Id part = add("Part", workspace, {{"size", Vector3{2, 2, 2}}});
    add("SurfaceLight", part, {{"Face", Enum{4}}});
    add("PointLight", part, {{"Enabled", false}});
    // The part is under Lighting and not in the world, so its lamp is left out too.
    add("PointLight", add("Part", lighting));

    const Scene built = scene();
    // At six o'clock the sun stands on the horizon along +X. The tolerance allows for rounding in
    // the sine and cosine.
    EXPECT_NEAR(built.lighting.sun_direction.x, 1, 1e-5f);
    EXPECT_EQ(built.lighting.fog_end, 90);
    EXPECT_FALSE(built.lighting.global_shadows);
    EXPECT_EQ(built.sky.star_count, 0u);
    EXPECT_TRUE(built.effects.bloom.enabled && built.effects.bloom.size == 10);
    EXPECT_FALSE(built.effects.blur.enabled || built.effects.colour_correction.enabled);
    ASSERT_EQ(built.lamps.size(), 1u);
    // Face 4 is the bottom, half the part's height of 2 below its centre. The light shines away
    // from that face.
    EXPECT_EQ(built.lamps[0].position, (Vec3{0, -1, 0}));
    EXPECT_EQ(built.lamps[0].direction, (Vec3{0, -1, 0}));
}

TEST_F(FromTree, MeshesTerrainOnceWithWaterThatReachesItsBanks) {
    const dod::Id terrain = add("Terrain", workspace, {{"SmoothGrid", BinaryString{support::pond()}}});
    const auto draws = terrain_draws(dom);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[1].coat, parts::Coat::Water);
    // The water's cells begin 24 studs from the origin and the land's at 4.
    EXPECT_THAT(draws[1].mesh->min()[0], testing::AllOf(testing::Gt(4), testing::Lt(20)));

    set(terrain, {{"WaterTransparency", 0.75f}});
    // The transparency goes into the tint alone, so the mesh already built is used again: the
    // pointers are equal. The alpha is 1 - 0.75.
    EXPECT_EQ(terrain_draws(dom)[1].mesh, draws[1].mesh);
    EXPECT_EQ(terrain_draws(dom)[1].tint.a, 0.25f);
    set(terrain, {{"SmoothGrid", BinaryString{{1, 4, 0}}}});
    // A grid that cannot be read gives no terrain, and not the mesh of the grid before it.
    EXPECT_TRUE(terrain_draws(dom).empty());
}

TEST_F(FromTree, WaterLiesFlatOverAWideShelfAndKeepsUnderABankAsHighAsItself) {
    // Rings around the middle of one chunk: open water out to ring 2, then a shelf out to `shelf` whose
    // ground lies a quarter of a cell under the water's surface, then a bank exactly as high as that surface.
    using world::terrain::Cell;
    const dod::Id terrain = add("Terrain", workspace);
    // With 6 there are four rings of shelf. With 2 there is none, and the bank starts right beside
    // the open water.
    for (const int shelf : {6, 2}) {
        SCOPED_TRACE(shelf);
        set(terrain, {{"SmoothGrid", BinaryString{support::smooth_grid(4, [&](int x, int y, int z) {
                           const int ring = std::max(std::abs(x - 8), std::abs(z - 8));
                           if (y != 1) return y == 0 ? Cell{2, 255} : Cell{};
                           if (ring <= 2) return Cell{world::terrain::kWater, 128};
                           return Cell{2, std::uint8_t(ring <= shelf ? 64 : 128)};
                       })}}});
        const auto draws = terrain_draws(dom);
        ASSERT_EQ(draws.size(), 2u);
        // The top of a cell of layer 1 that is 128 of 255 full: (1 + 129 / 256) cells of 4 studs.
        constexpr float kSurface = 6.015625f;
        // The surface's cubes whose cells are all open have their corners at the middles of the cells.
        const auto is_open = [&](float studs) { return std::abs(studs - 32) <= (shelf - 0.5f) * 4; };
        int flat = 0;
        for (const mesh::Vertex& vertex : draws[1].mesh->vertices()) {
            const auto [x, y, z] = vertex.position;
            // Vertices well under the surface belong to the water's lower parts and are not under
            // test.
            if (y < kSurface - 0.5f) continue;
            if (is_open(x) && is_open(z)) {
                // The comparison can be exact because 6.015625 is 385 / 64, which a float holds
                // without rounding.
                flat += y == kSurface;
            } else {
                // The bank's top is at kSurface too, so water at that height would lie in the same
                // plane as the ground.
                EXPECT_LT(y, kSurface) << "meets the bank at " << x << ", " << z;
            }
        }
        // Along each axis 2 * shelf + 1 open cells have 2 * shelf cubes between them, which makes
        // (2 * shelf) squared corners: 144 for 6 and 16 for 2.
        EXPECT_EQ(flat, 4 * shelf * shelf);
    }
}

TEST_F(FromTree, MeshesBlockTerrainToo) {
    // A chunk at the origin whose cells are all plain blocks: one of grass, one of water, the rest empty.
    const base::Bytes grid{0, 0, 0, 0, 0, 0, 0, 255, 0x40, 0, 1, 1, 17, 1, 0, 255, 0x3f, 0xfe};
    add("Terrain", workspace, {{"ClusterGridV3", BinaryString{grid}}});
    const Scene built = scene();
    ASSERT_EQ(built.meshes.size(), 2u);
    // Block terrain is not smoothed: the one block of grass ends exactly at the cell's corner, 4
    // studs along each axis.
    EXPECT_EQ(built.meshes[0].mesh->max(), (mesh::Triple{4, 4, 4}));
    EXPECT_EQ(built.meshes[1].coat, parts::Coat::Water);
}

TEST_F(FromTree, AHeadTakesTheContentFoldersMeshAndWearsItsFace) {
    ASSERT_TRUE(base::make_folders(folder / "fonts"));
    put("fonts/head.mesh", base::read_file(folder / "tri.mesh").value());
    const dod::Id head = add("Part", workspace, {{"size", Vector3{2, 2, 1}}});
    // Without a MeshType or MeshId the part takes fonts/head.mesh, which has to be in the folder
    // before the scene is built.
    add("SpecialMesh", head, {{"Scale", Vector3{1.25f, 1.25f, 1.25f}}});
    add("Decal", head, {{"Texture", "zavaveza://dot.png"}, {"Face", Enum{2}}});
    const Scene built = scene();
    ASSERT_EQ(built.meshes.size(), 2u);
    // Head and face have to move each mesh point to the same place, or the face would come away
    // from the head.
    for (const parts::MeshDraw& draw : built.meshes)
        EXPECT_EQ(draw.to_world({1, 1, 0}), (Vec3{1, 1.625f, 0}));
}

TEST_F(FromTree, RemembersMeshesButSeesAPictureChange) {
    EXPECT_FALSE(read_mesh(resolver, "zavaveza://late.mesh"));
    put("late.mesh", base::read_file(folder / "tri.mesh").value());
    // The first miss is remembered, so the file that has arrived since is not seen.
    EXPECT_FALSE(read_mesh(resolver, "zavaveza://late.mesh"));
    // The memory belongs to the thread, so a new one starts empty and finds the file.
    std::thread([&] { EXPECT_TRUE(read_mesh(resolver, "zavaveza://late.mesh")); }).join();

    const auto before = read_texture(resolver, "zavaveza://dot.png");
    EXPECT_EQ(read_texture(resolver, "zavaveza://dot.png"), before);
    put("dot.png", base::as_bytes("damaged"));
    // Pictures are remembered as well, but a changed file is read again. Here that read fails, and
    // the old picture is not given out in its place.
    EXPECT_FALSE(read_texture(resolver, "zavaveza://dot.png"));
}

}  // namespace
}  // namespace render::scene
