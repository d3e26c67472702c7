/*
 * Checks the camera's arithmetic without a window: framing a box, flying, orbiting in front of
 * obstacles, zoom and turn limits, the handover to scripts and the fading of a model up close.
 * Most cases start from a Director whose free camera sits at the origin looking along -Z, so
 * expected positions can be read straight off an axis. Loops that reuse one director or one tree
 * depend on the order of their rows.
 */
#include "client/frame/camera.h"

#include <gtest/gtest.h>

namespace client::camera {
namespace {

void expect_near(Vec3 actual, Vec3 expected) {
    EXPECT_LT((actual - expected).length(), 1e-3f) << to_string(actual);
}

/// Looking along -Z, so that "behind" is +Z.
Director level_director() {
    Director director;
    director.free = {.position = {}, .yaw = -90, .pitch = 0};
    return director;
}

TEST(Camera, FramesABoxFromAboveAndInFront) {
    FlyCamera camera;
    camera.frame({{-1, -1, -1}, {1, 1, 1}});
    const Vec3 away = Vec3{0.35f, 0.28f, 1}.direction_or_zero();
    expect_near(camera.position, away * 7.9976f);
    expect_near(camera.looking(), -away);
}

TEST(Camera, FliesAtOneSpeedInEveryDirection) {
    // A tenth of a second moves 4 studs, so the speed is 40 a second, or 160 with fast. Opposite
    // keys cancel, and a diagonal is normalised: 4 / sqrt(2) = 2.8284 on both axes.
    const std::pair<Steering, Vec3> cases[] = {
        {{.forward = true}, {0, 0, -4}},
        {{.forward = true, .back = true}, {}},
        {{.right = true, .fast = true}, {16, 0, 0}},
        {{.left = true, .up = true}, {-2.8284f, 2.8284f, 0}},
    };
    for (const auto& [keys, moved] : cases) {
        Director director = level_director();
        director.fly(keys, 0.1f);
        expect_near(director.free.position, moved);
    }
}

TEST(Camera, StaysInFrontOfWallsButNoNearerThanHalfAStud) {
    for (const auto& [wall, distance] : {std::pair(50.0f, 12.5f), {3.0f, 2.5f}, {0.3f, 0.5f}}) {
        world::space::Space space;
        // The box is 2 deep and centred at wall + 1, which puts its near face at z = wall.
        space.insert({.position = {0, 0, wall + 1}, .size = {100, 100, 2}});
        Director director = level_director();
        // The focus is 1.5 below the origin, yet the camera ends at height 0, so orbit raises it
        // by 1.5. A wall at 50 leaves the default 12.5, one at 3 gives 3 - 0.5 = 2.5, and at 0.3
        // the minimum of 0.5 wins over the wall.
        director.orbit({0, -1.5f, 0}, space, 16.0f / 9);
        expect_near(director.free.position, {0, 0, distance});
    }
}

TEST(Camera, ZoomsAndTurnsWithinItsLimits) {
    Director director = level_director();
    // The rows build on one another: 12.5 / (1 + 3 * 0.25) = 7.142857, then far out to the limit
    // of 400, then in to 0.5.
    for (const auto& [lines, distance] : {std::pair(3.0f, 7.142857f), {-1000.0f, 400.0f}, {1e6f, 0.5f}}) {
        director.zoom(lines);
        EXPECT_FLOAT_EQ(director.how_far_the_camera_sits(std::nullopt), distance);
    }
    director.turn(-2500, -1000);
    // A turn of -300 degrees from -90 gives -390, which wraps to -30; pitch stops at 89 instead of
    // wrapping.
    EXPECT_NEAR(director.free.yaw, -30, 1e-3);
    EXPECT_EQ(director.free.pitch, 89);
}

TEST(Camera, GoesToScriptsForGoodOnceTheyMoveIt) {
    Director director = level_director();
    // A shift of 0.005 is too small to count as a script's move, so the free camera's 70 degrees
    // stay; 0.02 is enough.
    director.take_seat({{.eye = {0.005f, 0, 0}, .target = {0, 0, -1}, .field_of_view = 20}});
    EXPECT_EQ(director.render_camera().field_of_view, 70);
    director.take_seat({{.eye = {0.02f, 0, 0}, .target = {0, 0, -1}, .field_of_view = 20}});
    EXPECT_EQ(director.render_camera().field_of_view, 20);
    director.take_seat(std::nullopt);
    EXPECT_TRUE(director.is_scripted());
    // With no seat to take, the view falls back to the free camera although the director still
    // counts as scripted.
    EXPECT_EQ(director.render_camera(), director.free.view());
}

TEST(Camera, FadesPartsAndDecalsFromFourAndAHalfStuds) {
    dod::dom::Dom dom;
    const dod::Id model = dom.insert("Model"_name, "Me");
    const dod::Id face = dom.insert("Decal"_name, "face", dom.insert("Part"_name, "Head", model));
    const dod::Id humanoid = dom.insert("Humanoid"_name, "Humanoid", model);
    // The row at 5 follows a faded one, so it also proves that the modifier is put back to 0. The
    // fallback of -1 tells a missing property from a written 0.
    for (const auto& [distance, transparency] : {std::pair(3.0f, 0.8f), {5.0f, 0.0f}, {1.0f, 1.0f}}) {
        fade(dom, model, distance);
        EXPECT_FLOAT_EQ(dom.get(face).get_or("LocalTransparencyModifier"_name, -1.0f), transparency);
    }
    EXPECT_TRUE(dom.get(humanoid).properties.empty());
}

}  // namespace
}  // namespace client::camera
