/*
 * Checks how packets of parts, dressings, terrain and lighting become the two things a client
 * needs: a space to collide with and a scene to draw. space_of builds the first and
 * world_to_scene_dressed the second, together with an index that later lets one move update both.
 * Boxes end up in solids and parts with a mesh in meshes, so positions in those lists depend on
 * what could be read. Meshes and pictures come from a temporary folder, and their widths reveal
 * which file was used.
 */
#include "client/link/scenes.h"

#include "base/files.h"
#include "render/images/png.h"
#include "support/folders.h"

namespace client::connection {
namespace {

using net::packet::Dressing;
using net::packet::Part;
using net::packet::PartDressing;
using render::Rgba;
using world::math::Basis;
using world::math::Vec3;

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
// A quaternion with its real part last, so this is half a turn about y, which negates x and z.
// Read with the real part first it would be a turn about x, and the matrix below would not match.
constexpr std::array<float, 4> kHalfTurn{0, 1, 0, 0};
constexpr Basis kHalfTurned{{-1, 0, 0, 0, 1, 0, 0, 0, -1}};

// A content folder in which a mesh is told by its width, and a picture by its own.
class Scenes : public testing::Test {
protected:
    void add_mesh(const std::string& path, int width) {
        // A single triangle whose largest x is the width, which the tests read back through
        // max()[0].
        add(path, base::to_bytes(fmt::format("v 0 0 0\nv {} 0 0\nv 0 1 0\nf 1 2 3\n", width)));
    }

    void add_picture(const std::string& path, std::uint32_t width) {
        // One row of pixels at four bytes each, all zero; the width is the part that matters.
        add(path, render::encode_png(base::Bytes(4 * width), width, 1).value());
    }

    void add(const std::string& path, const base::Bytes& bytes) {
        ASSERT_TRUE(base::make_folders((folder_ / path).parent_path()) &&
                    base::write_file(folder_ / path, bytes));
    }

    IndexedScene drawn(const std::vector<Part>& parts, const std::vector<PartDressing>& dressings = {}) {
        // The ambient colour (255, 0, 51) is expected back as (1, 0, 0.2).
        return world_to_scene_dressed(parts, dressings, {255, 0, 51}, &resolver_);
    }

    const support::TempFolder folder_;
    // Takes its content from folder_, which therefore has to be declared first; the empty first
    // argument leaves out the cache.
    const render::content::Resolver resolver_{std::nullopt, folder_.path()};
};

TEST_F(Scenes, APartBecomesAPinnedRecordAndABox) {
    const std::vector<Part> parts{
        {7, {{1, 2, 3}, {4, 5, 6}, kHalfTurn, {0, 51, 255}, 51, 0, false, 1, {1, 2, 3, 4, 5, 6}}}};
    const auto space = space_of(parts);
    // The packet's opacity of 51 turns into a transparency of 1 - 51 / 255 = 0.8 here, and into an
    // alpha of 0.2 in the drawn box.
    EXPECT_EQ(*space.get(7), (world::part::Part{.id = 7,
                                                .position = {1, 2, 3},
                                                .rotation = kHalfTurned,
                                                .size = {4, 5, 6},
                                                .transparency = 0.8f,
                                                .material = 0,
                                                .surfaces = {1, 2, 3, 4, 5, 6},
                                                .colour = {0, 51, 255},
                                                .shape = world::part::Shape::Wedge,
                                                .collidable = false,
                                                .pinned = true}));

    // Two dressings name part 7, and the later one wins, hence 0.5 below.
    const auto scene = drawn(parts, {{7, {.reflectance = 0.1f}}, {7, {.reflectance = 0.5f}}}).scene;
    EXPECT_EQ(scene.lighting.ambient, (Rgba{1, 0, 0.2f, 1}));
    const render::scene::Solid& box = scene.solids[0];
    EXPECT_EQ(
        std::tuple(box.id, box.position, box.rotation, box.size, box.colour, box.reflectance, box.material),
        std::tuple(0u, Vec3{1, 2, 3}, kHalfTurned, Vec3{4, 5, 6}, Rgba{0, 0.2f, 1, 0.2f}, 0.5f, 0));
    EXPECT_EQ(box.surfaces, parts[0].shape.surfaces);
}

TEST_F(Scenes, InvisiblePartsOnlyCollideAndUnsoundOnesAreLeftOut) {
    // Parts 2 to 4 each have one value that is not finite and are left out whole. The huge
    // position 1e38 is still finite, and 0 and 0xFFFFFFFF are ordinary ids, so three parts remain.
    const std::vector<Part> parts{
        {1, {.opacity = 0, .kind = 200}},
        {2, {.position = {kNan}}},
        {3, {.size = {INFINITY}}},
        {4, {.rotation = {kNan}}},
        {0xFFFFFFFF, {.position = {1e38f}, .kind = 255}},
        {0, {}},
    };
    const auto space = space_of(parts);
    EXPECT_EQ(space.parts().size(), 3u);
    EXPECT_EQ(space.get(1)->transparency, 1);
    // A kind that names no shape, here 200, collides as a block.
    EXPECT_EQ(space.get(1)->shape, world::part::Shape::Block);

    const auto scene = drawn(parts, {{0, {.reflectance = kNan}}}).scene;
    // The invisible part is in the space but not drawn. Solids keep the packet's order, so
    // solids[1] is part 0, whose bad reflectance became 0.
    ASSERT_EQ(scene.solids.size(), 2u);
    EXPECT_EQ(scene.solids[1].reflectance, 0);
}

TEST_F(Scenes, APartWearsTheFirstThingThatCanBeRead) {
    add_mesh("hat", 2);
    add_mesh("fonts/headL.mesh", 3);
    add_picture("felt", 4);
    add_picture("paint", 5);
    const std::string hat = "zavaveza://hat", felt = "zavaveza://felt", paint = "zavaveza://paint";
    const std::string lost = "zavaveza://lost";
    // Each row holds a dressing and the mesh width, picture width and scale it must lead to; a
    // picture width of 0 means no texture.
    const struct {
        Dressing dressing;
        float mesh_width;
        std::uint32_t picture_width;
        Vec3 scale;
    } cases[] = {
        {{hat, felt, {1, 2, 0}, paint}, 2, 4, {1, 2, 0}},
        {{hat, "", {}, paint}, 2, 5, {1, 1, 1}},
        {{hat, lost, {2, kNan, 2}, paint}, 2, 0, {1, 1, 1}},
        {{lost, felt, {}, paint}, 0.5f, 5, {3, 2.9f, 5.8f}},
        {{lost, felt, {}, lost}, 3, 0, {2, 2, 4}},
    };
    const std::vector<Part> ball{{1, {.position = {7, 8, 9}, .size = {3, 2.9f, 5.8f}, .kind = 4}}};
    for (const auto& [dressing, mesh_width, picture_width, scale] : cases) {
        const render::parts::MeshDraw draw = drawn(ball, {{1, dressing}}).scene.meshes[0];
        EXPECT_EQ(std::tuple(draw.mesh->max()[0], draw.texture ? draw.texture->width : 0, draw.scale),
                  std::tuple(mesh_width, picture_width, scale));
        EXPECT_EQ(std::tuple(draw.position, draw.tint, draw.material),
                  std::tuple(Vec3{7, 8, 9}, Rgba{0, 0, 0, 1}, 256));
    }
    const PartDressing dressed[] = {{1, cases[0].dressing}};
    // Without a resolver no mesh can be had, so the part is drawn as a plain solid.
    EXPECT_EQ(world_to_scene_dressed(ball, dressed, {}, nullptr).scene.solids.size(), 1u);
}

TEST_F(Scenes, BodyPartsTakeTheirMeshesAndHeadsShareOneFace) {
    std::uint8_t kind = 5;
    // The order of the names matters: the width written into each file is the kind that should
    // pick it, from 5 for the head to 9 for the left leg.
    for (const std::string name : {"head", "torso", "leftarm", "rightarm", "leftleg"}) {
        add_mesh("fonts/" + name + ".mesh", kind++);
    }
    add_picture("textures/face.png", 9);
    const auto scene = drawn({{1, {.size = {2, 1, 1}, .kind = 5}},
                              {2, {.size = {2, 2, 1}, .kind = 6}},
                              {3, {.size = {1, 2, 1}, .kind = 7}},
                              {4, {.size = {1, 2, 1}, .kind = 8}},
                              {5, {.size = {1, 2, 1}, .kind = 9}},
                              {6, {.size = {1, 2, 1}, .kind = 10}},
                              {7, {.size = {2, 1, 1}, .kind = 5}}})
                           .scene;
    EXPECT_EQ(scene.solids.size(), 1u) << "the right leg has no mesh";
    for (std::size_t at = 0; at < 5; ++at) {
        const auto& draw = scene.meshes[at];
        // These sizes are the ones the body meshes are made for, so the scale stays 1. The face
        // goes on the head alone.
        EXPECT_EQ(std::tuple(draw.mesh->max()[0], draw.scale, draw.head, draw.texture != nullptr),
                  std::tuple(5.0f + at, Vec3{1, 1, 1}, at == 0, at == 0));
    }
    // Compares pointers: the second head must reuse the loaded picture, not hold an equal copy.
    EXPECT_EQ(scene.meshes[5].texture, scene.meshes[0].texture);
}

TEST_F(Scenes, AMovedBrickIsDrawnWhereItCollides) {
    add_mesh("fonts/headL.mesh", 1);
    // Id 1 appears twice. Part 2 becomes a mesh, so the solids are the first part 1, the second
    // part 1 and part 0, in that order.
    const std::vector<Part> parts{{1, {}}, {2, {.kind = 4}}, {1, {.size = {1, 1, 1}}}, {0, {}}};
    auto [scene, index] = drawn(parts);
    auto space = space_of(parts);
    // Besides the two ids that should move, 0 stays where it is drawn and 99 belongs to no part;
    // neither may disturb the others.
    for (const std::uint32_t id : {0, 1, 2, 99}) {
        index.move({id, {.position = {5, 6, 7}, .rotation = kHalfTurn}}, scene, space);
    }
    EXPECT_EQ(scene.solids[0].position, Vec3{}) << "the later part of that id is the one that moves";
    EXPECT_EQ(std::tuple(scene.solids[1].position, scene.solids[1].rotation),
              std::tuple(Vec3{5, 6, 7}, kHalfTurned));
    EXPECT_EQ(scene.solids[2].position, Vec3{});
    EXPECT_EQ(scene.meshes[0].position, (Vec3{5, 6, 7}));
    // The box is 1 deep around z = 7 and reaches 7.5, so a probe at 7.4 touches it if the
    // collision record moved along with the drawing.
    EXPECT_THAT(space.touching({5, 6, 7.4f}, 0.01f), testing::ElementsAre(1));
    // The duplicate id took one place in the space, and the unknown 99 added none.
    EXPECT_EQ(space.parts().size(), 3u);
}

TEST_F(Scenes, TerrainCarriesItsWaterAndNeedsAResolver) {
    const net::packet::to_client::Terrain pond{
        .smooth_grid = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01},
        .water_color = {0, 51, 255},
        .water_transparency = 0.25f,
        .water_reflectance = kNan,
        .water_wave_size = 0.5f,
        .water_wave_speed = 7};
    // With no resolver the result is an empty scene, not a failure.
    EXPECT_TRUE(terrain_scene(pond, nullptr).meshes.empty());
    const auto scene = terrain_scene(pond, &resolver_);
    ASSERT_FALSE(scene.meshes.empty());
    const auto& water = scene.meshes[0];
    // The transparency of 0.25 becomes an alpha of 0.75 and the bad reflectance 0, while wave size
    // and speed pass through as they are.
    EXPECT_EQ(std::tuple(water.tint, water.reflectance, water.wave_size, water.wave_speed),
              std::tuple(Rgba{0, 0.2f, 1, 0.75f}, 0.0f, 0.5f, 7.0f));
}

TEST_F(Scenes, LightingIsClampedAndPlacesTheSun) {
    // Brightness 9 is cut to 4, the fog's 51 becomes 51 / 255 = 0.2, and at 12 o'clock the sun
    // stands straight overhead.
    const auto lighting = lighting_of({.fog_color = {51, 0, 0}, .brightness = 9, .clock_time = 12});
    EXPECT_EQ(std::tuple(lighting.fog_colour, lighting.brightness, lighting.no_sky),
              std::tuple(Rgba{0.2f, 0, 0, 1}, 4.0f, true));
    EXPECT_NEAR(lighting.sun_direction.y, 1, 1e-5);
}

}  // namespace
}  // namespace client::connection
