/*
 * Checks how parts, meshes, pictures, terrain, sprites and windows come out when drawn, and what
 * the renderer keeps and uploads between frames. Looks are judged by reading pixels at known
 * points, while caching is judged by comparing whole pictures and the renderer's byte counts.
 * Tests that call `support::studio()` draw with that second renderer and wrap the result in a
 * `Shot` by hand, because `shoot()` uses the fixture's own. The upload counts describe the latest
 * draw, so they must be read before another one.
 */
#include "render/gpu/stage.h"
#include "render/images/decode.h"
#include "render/scene/terrain.h"
#include "support/gui_tree.h"
#include "support/land.h"
#include "support/offscreen_window.h"
#include "support/studio.h"

namespace render {
namespace {

using parts::Shape;
using Surfaces = Stage;

// Red and green above, blue and clear below.
parts::SharedTexture quarters() {
    const base::Bytes colours{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 0, 0};
    parts::Texture picture{.width = 8, .height = 8};
    for (std::size_t pixel = 0; pixel < 64; ++pixel) {
        // Rows 0 to 3 take the first two colours and rows 4 to 7 the last two, with the column
        // choosing within the pair. Pixel 37 is in row 4, column 5: 37 / 32 * 8 = 8, plus 5 / 4 *
        // 4 = 4, gives byte 12, the clear colour.
        base::append(picture.rgba, std::span(colours).subspan(pixel / 32 * 8 + pixel % 8 / 4 * 4, 4));
    }
    return std::make_shared<const parts::Texture>(picture);
}

TEST_F(Surfaces, TranslucentThingsBlendFromFarToNearAcrossScenes) {
    // Red lies 2 studs above the green sheet, which belongs to the other scene. From above red is
    // nearer and must lead, with some green showing through. From below the order turns round, so
    // sorting within one scene at a time would fail one of the views.
    scene.solids.push_back({.colour = {1, 0, 0, 0.7f}, .position = {0, 2, 0}, .size = {9, 1, 9}});
    scene::Scene other;
    other.meshes.push_back(parts::block_geometry({9, 1, 9}));
    other.meshes.edit(0).tint = {0, 1, 0, 0.7f};
    scene::Frame frame(scene);
    frame.graft(other);
    EXPECT_TRUE(leads(0, shoot(frame).at({})));
    EXPECT_GT(shoot(frame).at({}).y, shoot().at({}).y);
    camera.eye.y = -20;
    EXPECT_TRUE(leads(1, shoot(frame).at({})));
}

TEST_F(Surfaces, OfTwoFlushFacesTheSmallerShowsWhole) {
    add_floor();
    // Its top is at height 0, exactly level with the floor's, so depth alone cannot choose between
    // them.
    scene.solids.push_back({.colour = kRed, .position = {0, -0.5f, 0}, .size = {12, 1, 12}});
    camera = {.eye = {9, 7, 13}, .target = {}};
    const Shot shot = shoot();
    // Walks a 9 by 9 grid from -4 to 4 on both axes, well inside the red plate's 6. Step 80 is {4,
    // 0, 4}. A single flickering spot would fail.
    for (int step = 0; step < 81; ++step)
        EXPECT_TRUE(leads(0, shot.at({step % 9 - 4.0f, 0, step / 9 - 4.0f})));
}

TEST_F(Surfaces, PicturesLieUprightOnMeshesAndDecals) {
    camera = {.eye = {0, 0, -12}, .target = {}};
    scene.lighting.sun_direction = {0, 1, -1};
    parts::MeshDraw draw = parts::block_geometry({8, 8, 1});
    draw.texture = quarters();
    // The tint must show only through the clear quarter. If it were multiplied into the picture,
    // yellow would turn the blue quarter black.
    draw.tint = {1, 1, 0};
    scene.meshes.push_back(draw);
    const Shot painted = shoot();

    // The second way to the same look: a plain yellow solid with the picture laid on its front as
    // a decal. The same four pixels are then checked for both.
    scene.solids.push_back({.colour = draw.tint, .size = draw.scale});
    draw.mesh = decal_mesh(draw.mesh, parts::Side::Front);
    draw.coat = parts::Coat::Decal;
    scene.meshes.edit(0) = draw;
    for (const Shot& shot : {painted, shoot()}) {
        EXPECT_TRUE(leads(0, shot.pixel(54, 38)));
        EXPECT_TRUE(leads(1, shot.pixel(74, 38)));
        EXPECT_TRUE(leads(2, shot.pixel(54, 58)));
        // Asks for red and green together above 300 even with no blue, and every unit of blue
        // costs nine.
        EXPECT_GT(shot.pixel(74, 58).dot({1, 1, -9}), 300) << "the part's yellow";
    }
}

TEST_F(Surfaces, AWedgeRisesTowardItsBackEvenWhenMirrored) {
    camera = {.eye = {20, 0, 0}, .target = {}};
    for (const float side : {1.0f, -1.0f}) {
        // A negative z scale mirrors the wedge and also reverses the winding of its triangles.
        // Seen from the side the slope runs along y = z, so at height 3 the wedge is solid at z 5
        // and empty at z -2; the mirrored one swaps the signs.
        scene.meshes = {{{.mesh = unit_mesh(Shape::Wedge), .scale = {1, 12, 12 * side}, .tint = kRed}}};
        const Shot shot = shoot();
        EXPECT_TRUE(leads(0, shot.at({0, 3, 5 * side})));
        EXPECT_FALSE(leads(0, shot.at({0, 3, -2 * side})));
    }
}

TEST_F(Surfaces, MaterialsStudsOutlinesAndReflectanceShow) {
    Renderer loaded = support::studio();
    camera.eye.y = 4;
    const auto look = [&](scene::Solid solid) {
        solid.colour = {0.6f, 0.3f, 0.2f};
        solid.size = {4, 0.1f, 4};
        scene.solids = {{solid}};
        return Shot{loaded.draw(scene, camera, 256, 256).value(), camera};
    };
    // The margin of 60 keeps the 136 by 136 pixels in the middle, so the plate's own edge does not
    // count as a step.
    const Shot plain = look({});
    EXPECT_LT(plain.sharpest_step(60), 3);
    EXPECT_GT(look({.material = 848}).sharpest_step(60), 10);
    EXPECT_GT(look({.surfaces = {0, 3}}).sharpest_step(60), 10);
    // Numbers the renderer has no look for must fall back to the plain one, with no pixel changed.
    EXPECT_TRUE(look({.surfaces = {0, 200}, .material = 9999}).picture == plain.picture);
    // Blue is the weakest channel of the plate's colour, so it can lead only by mirroring the sky.
    EXPECT_TRUE(leads(2, look({.reflectance = 1}).at({})));

    // Just inside the plate's edge at x 2 and on its top at 0.05, where the dark outline runs.
    const Vec3 rim{1.98f, 0.05f, 0};
    EXPECT_LT(plain.light(rim), look({.surfaces = {0, 10}}).light(rim) - 10);
    scene.outlines = false;
    EXPECT_LT(plain.light(rim), look({}).light(rim) - 10);
}

TEST_F(Surfaces, WaterLiesInTheLandAndMovesWithTime) {
    Renderer loaded = support::studio();
    support::GuiTree tree;
    tree.add("Terrain", tree.add("Workspace", std::nullopt),
             {{"SmoothGrid", dod::types::BinaryString{support::pond()}},
              {"WaterColor", dod::types::Color3{0, 0, 1}}});
    scene.meshes = scene::terrain_draws(tree.dom);
    camera = {.eye = {34, 40, 60}, .target = {34, 12, 34}};
    const Shot before{loaded.draw(scene, camera, 128, 96).value(), camera};
    // Time is all that changes between the two pictures. The land keeps its colour, so the
    // difference has to come from the water.
    scene.time = 1;
    const Shot after{loaded.draw(scene, camera, 128, 96).value(), camera};
    EXPECT_TRUE(leads(2, before.at({34, 12, 34})));
    EXPECT_TRUE(leads(1, before.at({12, 14, 34})));
    EXPECT_EQ(before.at({12, 14, 34}), after.at({12, 14, 34}));
    EXPECT_FALSE(before.picture == after.picture);
}

TEST_F(Surfaces, SmokeCoversWhileFireAndSparklesAdd) {
    Renderer loaded = support::studio();
    add_floor();
    using enum scene::SpriteKind;
    // Black smoke tells covering from adding, since adding black would leave the floor as it was.
    // Sparkles have no red, so the floor's red must survive under them. The last fire is below the
    // floor and must stay hidden.
    scene.sprites = {{{-8, 1, 0}, 6, 0, {0, 0, 0, 1}, Smoke},
                     {{0, 1, 0}, 6, 0, {4, 0, 0, 1}, Fire},
                     {{8, 1, 0}, 6, 0, {0, 0, 2, 1}, Sparkles},
                     {{0, -3, 8}, 6, 0, {4, 0, 0, 1}, Fire}};
    const Shot shot{loaded.draw(scene, camera, 128, 96).value(), camera};
    const Vec3 floor = shot.at({0, 0, -8});
    EXPECT_LT(shot.light({-8, 1, 0}), floor.x / 2);
    EXPECT_TRUE(leads(0, shot.at({0, 1, 0})));
    EXPECT_TRUE(leads(2, shot.at({8, 1, 0})));
    EXPECT_NEAR(shot.at({8, 1, 0}).x, floor.x, 8);
    EXPECT_FALSE(leads(0, shot.at({0, -3, 8}))) << "under the floor";
}

TEST_F(Surfaces, AnEditedSceneLooksLikeAFreshOneAndUploadsLittle) {
    // A fixed seed repeats the same scene on every run. Braced initialisers are evaluated from
    // left to right, so reordering the fields or calls changes what is drawn.
    std::mt19937 random(3);
    const auto spread = [&] { return float(random() % 1200) / 10 - 60; };
    const auto any_solid = [&] {
        // Mixes opaque, translucent and invisible solids, so a later edit can move one from one
        // kind to another.
        const float alphas[] = {1, 1, 1, 0.5f, 0};
        return scene::Solid{.colour = {spread() / 60, 1, 0, alphas[random() % 5]},
                            .position = {spread(), spread() / 9, spread()},
                            .reflectance = random() % 2 * 0.5f};
    };
    const auto any_draw = [&] {
        return parts::MeshDraw{.mesh = unit_mesh(Shape(random() % 3)),
                               .position = {spread(), spread() / 9, spread()},
                               .material = std::uint16_t(random() % 2 ? 256 : 1072)};
    };
    for (int index = 0; index < 900; ++index) {
        scene.solids.push_back(any_solid());
        scene.meshes.push_back(any_draw());
    }
    Renderer fresh = Renderer::headless().value();
    for (int round = 0; round < 6; ++round) {
        // Brings the renderer up to date before the edits, so that the next frame has to be made
        // from changes alone.
        shoot();
        for (int edit = 0; edit < 20; ++edit)
            scene.solids.edit(random() % 900).position = {spread() / 6, spread() / 9, spread() / 6};
        // Rounds vary the kind of edit: some only move solids, others also replace a whole solid,
        // a mesh or both.
        if (round % 2) scene.solids.edit(random() % 900) = any_solid();
        if (round % 3) scene.meshes.edit(random() % 900) = any_draw();
        // `fresh` is given only copies made after the edits, never `scene` itself.
        const scene::Scene copy = scene;
        EXPECT_TRUE(shoot().picture == fresh.draw(copy, camera, 128, 96).value()) << round;
    }
    // Nothing was edited since the last frame, so no geometry may be sent again.
    shoot();
    EXPECT_EQ(renderer.stats().geometry_bytes, 0u);
}

TEST_F(Surfaces, CullingLosesNothingThatIsInView) {
    // A 60 by 60 grid, 3 studs apart, from -90 to 87. Index 1830 is row 30, column 30, which is
    // the origin. Most plates are out of view and may be culled.
    const auto place_of = [](int index) { return Vec3{index % 60 * 3 - 90.0f, 0, index / 60 * 3 - 90.0f}; };
    for (int index = 0; index < 3600; ++index) {
        scene.solids.push_back({.colour = kRed,
                                .position = place_of(index),
                                .size = {2, 0.1f, 2},
                                .reflectance = index % 2 * 0.01f});
    }
    const Shot shot = shoot();
    for (int index = 0; index < 3600; ++index) {
        const Vec3 place = place_of(index);
        // Reads only plates near the middle, as points further out can project off the picture,
        // where there is no pixel to read.
        if (std::abs(place.x) < 18.5f && std::abs(place.z) < 13)
            EXPECT_TRUE(leads(0, shot.at(place))) << index;
    }
}

TEST_F(Surfaces, APictureIsUploadedOnceAndLetGoWithItsLastUser) {
    std::weak_ptr<const parts::Texture> picture;
    // The first pass uploads 8 * 8 * 4 = 256 bytes. Its scene is then gone, so only the renderer
    // can keep the picture alive for the second pass, which must upload nothing. Had it been let
    // go, `quarters()` would make a new one and cost 256 again.
    for (const std::size_t uploaded : {256, 0}) {
        scene::Scene passing;
        passing.meshes.push_back(
            {.mesh = unit_mesh(Shape::Block), .texture = picture.expired() ? quarters() : picture.lock()});
        picture = passing.meshes[0].texture;
        shoot(passing);
        EXPECT_EQ(renderer.stats().texture_bytes, uploaded);
    }
    // A frame that does not use the picture makes the renderer drop it.
    shoot();
    EXPECT_TRUE(picture.expired());
}

TEST_F(Surfaces, NoNumberBreaksAFrame) {
    add_floor();
    const Shot sound = shoot();
    // 3e38 is close to the largest float, so squaring or doubling it overflows to infinity.
    for (const float bad : {NAN, INFINITY, -INFINITY, 3e38f, -1.0f, 0.0f}) {
        const Vec3 vector = Vec3::splat(bad);
        const Rgba colour{bad, bad, bad, 1};
        // Starts again from the sound scene, so that one bad value cannot hide the effect of
        // another.
        scene::Scene broken = scene;
        broken.solids.push_back({.position = vector, .size = vector});
        broken.solids.push_back(
            {.colour = colour, .rotation = {{bad, bad, bad, 0, 1, 0, 0, 0, 1}}, .reflectance = bad});
        broken.meshes.push_back(
            {.mesh = unit_mesh(Shape::Ball), .scale = vector, .head = true, .tiling = {bad, bad}});
        broken.meshes.push_back({.mesh = unit_mesh(Shape::Block),
                                 .coat = parts::Coat::Water,
                                 .wave_size = bad,
                                 .wave_speed = bad});
        broken.lamps = {{vector}, {{}, colour, 1, 9, vector, bad}, {{}, {}, bad}};
        broken.sprites = {{vector}, {{}, bad, bad}, {{}, 1, 0, colour}};
        // This spot is about 21 studs from the origin, beyond the range of 9 given to the second
        // lamp and clear of parts that -1 or 0 validly place near the middle.
        EXPECT_EQ(shoot(broken).at({-17, 0, 12}), sound.at({-17, 0, 12})) << bad;

        // Lighting, effects and an endless lamp range may change the whole picture, so from here
        // on the draw only has to succeed.
        broken.lighting = {colour, colour, colour, colour, colour, bad, bad, bad, bad, vector};
        broken.effects = {{true, bad, bad, bad}, {true, bad}, {true, bad, bad, bad, colour}};
        broken.lamps[2].range = bad;
        broken.time = bad;
        EXPECT_TRUE(renderer.draw(broken, camera, 16, 16, bad)) << bad;
        EXPECT_TRUE(renderer.draw(broken, {vector, vector, vector, bad, bad, bad}, 16, 16)) << bad;
    }
}

TEST_F(Surfaces, PicturesAreCutToSizeAndAWindowShowsTheSameWithItsGui) {
    const auto file = renderer.draw_png(scene, camera, 0, 1'000'000).value();
    // A width of 0 becomes 1 and a height of a million becomes 4096, which gives 4096 pixels of 4
    // bytes.
    EXPECT_EQ(images::decode_bytes(file).value().rgba.size(), 4096u * 4);

    scene.solids.push_back({.colour = kRed, .position = {0, 0, -8}, .size = {6, 1, 6}});
    scene.gui.push_back({.position = {0, 0}, .size = {10, 10}, .background = kGreen});
    const auto window = std::make_shared<support::OffscreenWindow>(128, 96);
    Renderer on_window = Renderer::from_parts(window).value();
    // At scale 2 the 10 by 10 box covers 20 by 20 pixels, so pixel 18 is inside it and pixel 22
    // outside. Without the scale, 18 would miss it.
    ASSERT_TRUE(on_window.encode(scene, camera, {128, 96, 2}));
    const Shot shown{window->shown(), camera};
    EXPECT_EQ(shown.pixel(18, 18), (Vec3{0, 255, 0}));
    EXPECT_FALSE(leads(1, shown.pixel(22, 22)));
    EXPECT_TRUE(leads(0, shown.at({0, 0, -8})));
}

}  // namespace
}  // namespace render
