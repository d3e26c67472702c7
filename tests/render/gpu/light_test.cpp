/*
 * Draws small scenes off screen and judges the lighting by the colours that come out: shadows,
 * tints, fog, lamps, sky, bloom and the screen effects. A test changes the fixture's `scene` or
 * `camera`, draws, and reads pixels back, often by naming a point of the world. Those two fields
 * last for the whole of a test, so later steps build on what earlier ones left behind unless they
 * assign a new value. A `Shot` keeps its own picture and camera, so it can still be read after the
 * scene has moved on.
 */
#include "render/boot.h"
#include "render/gpu/stage.h"
#include "render/images/png.h"
#include "support/gui_tree.h"
#include "support/studio.h"

namespace render {
namespace {

using Light = Stage;

TEST_F(Light, ShadowsFallAwayFromTheSunAndObeyBothSwitches) {
    add_floor();
    scene.lighting.sun_direction = {1, 1, 0};
    // With the sun towards {1, 1, 0} a shadow shifts one stud towards -x for each stud it falls.
    // The plate at x 4 and height 8 therefore darkens x 4 - 8 = -4 at z -4, and the ball below
    // does so at z 4. Both start 2.5 studs away from z 0, which leaves lit floor between them.
    scene.solids.push_back({.position = {4, 8, -4}, .size = {3, 1, 3}});
    scene.meshes.push_back(
        {.mesh = unit_mesh(parts::Shape::Ball), .scale = {3, 3, 3}, .position = {4, 8, 4}});
    const Shot shot = shoot();
    const float lit = shot.light({-12, 0, 0});
    EXPECT_LT(shot.light({-4, 0, -4}), lit * 0.75f);
    EXPECT_LT(shot.light({-4, 0, 4}), lit * 0.75f);
    EXPECT_NEAR(shot.light({-4, 0, 0}), lit, 4);

    // Either switch alone must remove the shadow, so the first is turned back on before the second
    // is tried.
    for (bool* wanted : {&scene.shadows, &scene.lighting.global_shadows}) {
        *wanted = false;
        EXPECT_NEAR(shoot().light({-4, 0, -4}), lit, 4);
        *wanted = true;
    }

    // The view is straight down, so `up` cannot be the y axis and points along -z instead.
    camera = {.eye = {0, 900, 0}, .target = {}, .up = {0, 0, -1}};
    // Index 1 is the plate, because the floor went in first. From height 200 its shadow lands at x
    // 100 - 200 = -100.
    scene.solids.edit(1) = {.position = {100, 200, 0}, .size = {80, 1, 80}};
    EXPECT_LT(shoot().light({-100, 0, 0}), lit * 0.75f) << "seen from afar";
}

// The floor is alone and flat, so nothing can shade it, and the pictures with and without shadows
// must match byte for byte. A low sun and a slanting view make small depth errors easiest to see.
TEST_F(Light, NoSurfaceShadesItself) {
    add_floor();
    for (const float hour : {6.3f, 8.0f, 12.0f, 16.5f}) {
        for (const float height : {3.0f, 30.0f}) {
            scene.lighting.sun_direction = scene::sun_at_latitude(hour, 40);
            camera = {.eye = {0, height, 0}, .target = {20, -10, 30}};
            scene.shadows = true;
            const Shot with = shoot();
            scene.shadows = false;
            EXPECT_TRUE(with.picture == shoot().picture) << hour << " hours, from " << height;
        }
    }
}

TEST_F(Light, EachColourOfTheLightingTintsWhatItReaches) {
    add_floor();
    using scene::Lighting;
    // The floor's grey has equal channels, so green can lead only if the tint reached it.
    // Resetting the lighting on each pass keeps one tint from helping the next.
    for (Rgba Lighting::* colour :
         {&Lighting::ambient, &Lighting::outdoor_ambient, &Lighting::colour_shift_top}) {
        scene.lighting = {};
        scene.lighting.*colour = kGreen;
        EXPECT_TRUE(leads(1, shoot().at({})));
    }
    // This tint belongs to faces turned away from the sun, so the floor's top must not show it.
    scene.lighting = {.colour_shift_bottom = kGreen};
    const Shot usual = shoot();
    EXPECT_FALSE(leads(1, usual.at({})));
    scene.lighting.brightness = 0.2f;
    EXPECT_LT(shoot().light({}), usual.light({}) - 20);

    scene.lighting.brightness = 1;
    // From below, the eye meets the floor's underside, where the bottom tint that is still set has
    // to appear.
    camera.eye.y = -20;
    EXPECT_TRUE(leads(1, shoot().at({})));
}

TEST_F(Light, FogThickensFromItsStartToItsEnd) {
    add_floor();
    // The three points read below lie about 25, 79 and 201 studs from the eye: before the start,
    // (79 - 30) / 100 or roughly half way, and past the end. Red fog has no green, so half fog
    // leaves half of the floor's green.
    scene.lighting = {.fog_colour = kRed, .fog_start = 30, .fog_end = 130};
    camera = {.eye = {0, 15, 0}, .target = {0, 0, -40}};
    const Shot shot = shoot();
    EXPECT_FALSE(leads(0, shot.at({0, 0, -20})));
    EXPECT_NEAR(shot.at({0, 0, -78}).y, shot.at({0, 0, -20}).y / 2, 10);
    EXPECT_EQ(shot.at({0, 0, -200}), (Vec3{255, 0, 0}));
}

TEST_F(Light, SixtyFourLampsShineWithinTheirRangeAndCone) {
    add_floor();
    // The sun is put under the floor, so lamps are the only direct light on its top.
    scene.lighting.sun_direction = {0, -1, 0};
    const float dark = shoot().light({});
    const auto spot_of = [](int lamp) { return Vec3{lamp % 8 * 3 - 10.5f, 0, lamp / 8 * 3 - 10.5f}; };
    // These ten come first in the list but are far below the floor. They must not crowd out the 64
    // that follow.
    scene.lamps.assign(10, {.position = {0, -200, 0}});
    for (int lamp = 0; lamp < 64; ++lamp) {
        // Spots are 3 studs apart and a lamp reaches 1.5, so neighbours do not mix their colours.
        // The origin is about 2.2 studs from the nearest four lamps and stays dark.
        scene.lamps.push_back({.position = spot_of(lamp) + Vec3{0, 0.4f, 0},
                               .colour = lamp % 2 ? kRed : kGreen,
                               .range = 1.5f});
    }
    const Shot many = shoot();
    for (int lamp = 0; lamp < 64; ++lamp)
        EXPECT_TRUE(leads(lamp % 2 ? 0 : 1, many.at(spot_of(lamp)))) << lamp;
    EXPECT_NEAR(many.light({}), dark, 2);

    // The axis meets the floor at {6, 0, 0}. The point {-6, 0, 0} is just as near the lamp but 90
    // degrees off the axis, so only the cone can keep it dark.
    scene.lamps = {{.position = {0, 6, 0}, .range = 30, .direction = {1, -1, 0}, .angle = 40}};
    const Shot cone = shoot();
    EXPECT_GT(cone.light({6, 0, 0}), dark + 40);
    EXPECT_NEAR(cone.light({-6, 0, 0}), dark, 2);
}

TEST_F(Light, TheSkyIsBlueByDayStarryByNightAndCanBeLeftOut) {
    camera.target = camera.eye + Vec3{0, 1, -1};
    EXPECT_TRUE(leads(2, shoot().pixel(64, 48)));
    scene.lighting.sun_direction = {0, -1, 0};
    // Stars are bright dots on a dark ground, so they show as sharp steps between neighbouring
    // pixels. A sky without them is smooth.
    EXPECT_GT(shoot().sharpest_step(), 15);
    scene.sky.star_count = 0;
    EXPECT_LT(shoot().sharpest_step(), 3);
    EXPECT_LT(shoot().pixel(64, 48).z, 60);
    scene.lighting.no_sky = true;
    EXPECT_EQ(shoot().pixel(64, 48), Vec3::splat(191));
}

TEST_F(Light, TheSunAndTheMoonStandOppositeInASkyWithoutSeams) {
    EXPECT_FALSE(renderer.has_celestial());
    Renderer loaded = support::studio();
    const auto look = [&](Vec3 direction, float field_of_view) {
        camera = {.target = direction, .field_of_view = field_of_view};
        return Shot{loaded.draw(scene, camera, 64, 64).value(), camera};
    };
    // Copied before the sun is moved, so the second look goes to the same place, where the moon
    // now stands.
    const Vec3 sun = scene.lighting.sun_direction;
    EXPECT_GT(look(sun, 70).light(sun), 250);
    scene.lighting.sun_direction = -sun;
    EXPECT_GT(look(sun, 70).light(sun), 150);

    scene.lighting = {};
    // A disc's edge would count as a sharp step and hide what is measured here, the seams between
    // faces.
    scene.sky.celestial_bodies = false;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of `corner` picks the sign of one axis: 5 is binary 101 and gives {1, -1, 1}.
        // Three faces of the sky's cube meet at such a corner, so a narrow view there crosses
        // their seams.
        const Vec3 direction{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        EXPECT_LT(look(direction, 3).sharpest_step(), 10) << corner;
    }
}

TEST_F(Light, APlaceBringsItsOwnSkyOnlyWhenAllSixFacesRead) {
    const support::TempFolder folder;
    const content::Resolver resolver(std::nullopt, folder.path());
    ASSERT_TRUE(base::write_file(folder / "red", encode_png(base::Bytes{255, 0, 0, 255}, 1, 1).value()));
    ASSERT_TRUE(base::write_file(folder / "green",
                                 encode_png(base::Bytes{0, 255, 0, 255, 0, 255, 0, 255}, 2, 1).value()));
    support::GuiTree tree;
    const dod::Id own = tree.add("Sky", tree.add("Lighting", std::nullopt));
    for (const sky::Side& side : sky::kSides) {
        // Checked before each face is set, so it covers every count from none up to all but one.
        EXPECT_EQ(boot::load_place_sky(renderer, tree.dom, resolver), std::nullopt);
        tree.set(own, {{side.property, side.suffix == "ft" ? "zavaveza://red" : "zavaveza://green"}});
    }
    EXPECT_EQ(boot::load_place_sky(renderer, tree.dom, resolver), 2u);
    camera = {};
    EXPECT_TRUE(leads(0, shoot().pixel(64, 48)));
    camera.target.z = 1;
    EXPECT_TRUE(leads(1, shoot().pixel(64, 48)));
}

TEST_F(Light, OnlyWhatPassesTheBloomsThresholdGlowsAndInItsOwnColour) {
    const auto near = [](Vec3 colour, Vec3 expected) {
        const Vec3 off = (colour - expected).abs();
        if (std::max({off.x, off.y, off.z}) <= 2) return testing::AssertionSuccess();
        return testing::AssertionFailure() << to_string(colour) << " for " << to_string(expected);
    };
    // The strongest channel alone must not decide what glows. Pale's blue is 247 / 255 = 0.97,
    // above the usual 0.95, and mid_blue's is 215 / 255 = 0.84, above the strong 0.8, yet both
    // skies must stay as they are.
    const Vec3 pale{181, 213, 247}, mid_blue{90, 140, 215}, far{-7, 0, 3};
    const scene::Bloom usual{.enabled = true, .intensity = 0.4f, .size = 24, .threshold = 0.95f};
    const scene::Bloom strong{.enabled = true, .intensity = 1.5f, .size = 24, .threshold = 0.8f};
    // A white light in a sky without pictures, which is all of one colour.
    scene.solids.push_back(
        {.colour = {1, 1, 1}, .position = {-3, 0, 0}, .size = {2, 0.1f, 2}, .material = 288});
    const auto sky_of = [&](Vec3 colour, const scene::Bloom& bloom) {
        scene.lighting = {.fog_colour = Rgba::from_bytes(
                              {std::uint8_t(colour.x), std::uint8_t(colour.y), std::uint8_t(colour.z)}),
                          .no_sky = true};
        scene.effects.bloom = bloom;
        return shoot();
    };
    EXPECT_TRUE(near(sky_of(pale, usual).at(far), pale));
    // The light ends at x -2, so this point is 0.3 studs outside it and can gain only from the
    // glow.
    EXPECT_GT(sky_of(pale, usual).light({-1.7f, 0, 0}), sky_of(pale, {}).light({-1.7f, 0, 0}) + 10);
    EXPECT_TRUE(near(sky_of(mid_blue, strong).at(far), mid_blue));
    const Vec3 brightened = sky_of(pale, strong).at(far);
    EXPECT_LT(brightened.x, 200) << "a sky just past the threshold is lit a little, not made white";
    EXPECT_TRUE(brightened.x < brightened.y && brightened.y < brightened.z) << to_string(brightened);

    // Neon of one colour beside plastic of the same: only the Neon glows, and green.
    const Vec3 beside_neon{1.4f, 0, 0}, beside_plastic{-4.6f, 0, 0};
    // Replaces the white light and moves it to the origin. Both sample points are 0.4 studs past
    // the edge of their own plate, which makes them comparable.
    scene.solids.edit(0) = {.colour = {0.1f, 1, 0.2f}, .size = {2, 0.1f, 2}, .material = 288};
    scene.solids.push_back({.colour = {0.1f, 1, 0.2f}, .position = {-6, 0, 0}, .size = {2, 0.1f, 2}});
    for (const scene::Bloom& bloom : {usual, strong}) {
        SCOPED_TRACE(bloom.threshold);
        const Shot plain = sky_of(mid_blue, {});
        const Shot glowing = sky_of(mid_blue, bloom);
        // Taking away the picture without bloom leaves the glow alone, free of the blue sky behind
        // it.
        const Vec3 glow = glowing.at(beside_neon) - plain.at(beside_neon);
        EXPECT_GT(glow.y, std::max(glow.x, glow.z) + 4) << "glows green, not cyan: " << to_string(glow);
        EXPECT_TRUE(leads(1, glowing.at({}))) << "stays green itself";
        EXPECT_TRUE(near(glowing.at(beside_plastic), plain.at(beside_plastic))) << "plastic does not glow";
    }

    // The alpha that shows the bloom where Neon is never reaches the picture.
    scene.effects.bloom.enabled = false;
    const images::Picture plain = shoot().picture;
    for (std::size_t alpha = 3; alpha < plain.rgba.size(); alpha += 4)
        ASSERT_EQ(plain.rgba[alpha], 255) << alpha;
}

TEST_F(Light, EachEffectShowsAndCanBeSwitchedOff) {
    scene.lighting = {.fog_colour = {0, 0, 0}, .no_sky = true};
    scene.solids.push_back({.colour = kRed, .size = {8, 0.1f, 8}, .material = 288});
    // The plate ends at x 4, so this point is black until an effect spreads light onto it.
    const Vec3 beside{4.4f, 0, 0};
    const Shot plain = shoot();
    EXPECT_EQ(plain.light(beside), 0);

    scene.effects = {.bloom = {.enabled = true, .intensity = 1, .size = 56}};
    EXPECT_TRUE(leads(0, shoot().at(beside)));
    EXPECT_GT(shoot().at({3.8f, 0, 0}).x, 250);
    // Raised beyond what the plate gives off, the threshold leaves nothing to glow.
    scene.effects.bloom.threshold = 2;
    EXPECT_EQ(shoot().light(beside), 0);

    scene.effects = {.blur = {.enabled = true, .size = 56}};
    EXPECT_LT(shoot().sharpest_step(), plain.sharpest_step() / 2);

    scene.effects = {
        .colour_correction = {.enabled = true, .brightness = 0.2f, .saturation = -1, .tint = {1, 1, 0}}};
    const Shot graded = shoot();
    // Black raised by 0.2 is 0.2 * 255 = 51, and the tint then removes blue. Without saturation
    // the red plate turns grey, so its red and green come out equal.
    EXPECT_EQ(graded.at(beside), (Vec3{51, 51, 0}));
    EXPECT_EQ(graded.at({}).x, graded.at({}).y);

    scene.effects.disable();
    EXPECT_TRUE(shoot().picture == plain.picture);
}

}  // namespace
}  // namespace render
