/*
 * Tests the geometry a frame is drawn from: the boxes taken out of a space, camera rays, sun
 * directions and the unit meshes. Expected vectors are worked out by hand and compared through a
 * matcher that accepts a distance below 1e-4. The camera is tried both ways, from pixel to ray and
 * from point to pixel. Meshes are tried first by placing single points, then as whole shapes by
 * their volume.
 */
#include "render/scene/scene.h"

#include <gmock/gmock.h>

#include "render/scene/camera.h"
#include "render/scene/geometry.h"
#include "render/scene/shapes.h"
#include "world/space.h"

namespace render::scene {
namespace {

using world::math::Basis;
using world::math::Box;
using world::math::Vec3;

MATCHER_P(IsNear, expected, "") {
    *result_listener << to_string(arg);
    return (arg - expected).length() < 1e-4f;
}

TEST(Scene, TakesTheVisiblePartsOfASpace) {
    world::space::Space space;
    space.insert({.transparency = 1});
    const auto id = space.insert({.transparency = 0.25f, .colour = {255, 0, 51}});
    const Scene scene = Scene::from_space(space);
    ASSERT_EQ(scene.solids.size(), 1u);
    EXPECT_EQ(scene.solids[0].id, id);
    EXPECT_EQ(scene.solids[0].colour, (Rgba{1, 0, 0.2f, 0.75f}));
}

TEST(Scene, MeasuresAndPicksTurnedBoxesAndPassesOverBrokenOnes) {
    Scene scene;
    EXPECT_EQ(scene.bounds(), Box{});
    scene.solids.push_back({.id = 1, .position = {0, 0, -20}, .size = {2, 2, 2}});
    // Turned by 90 degrees, the side of 8 lies along x, so this box spans x from -4 to 4 and z
    // from -10.5 to -9.5.
    scene.solids.push_back(
        {.id = 2, .position = {0, 0, -10}, .rotation = Basis::from_yaw(90), .size = {1, 1, 8}});
    // Nearest to the origin and endless in x, so it would win the first pick and stretch the
    // bounds if it counted.
    scene.solids.push_back({.id = 3, .position = {0, 0, -5}, .size = {INFINITY, 9, 1}});
    EXPECT_THAT(scene.bounds().min, IsNear(Vec3{-4, -1, -21}));
    EXPECT_THAT(scene.bounds().max, IsNear(Vec3{4, 1, -9.5f}));
    EXPECT_EQ(scene.pick({}, {0, 0, -3}), 2u);
    EXPECT_EQ(scene.pick({3.9f, 0, 0}, {0, 0, -1}), 2u);
    // At height 0.8 the ray clears box 2, which reaches 0.5, and meets box 1 behind it, which
    // reaches 1.
    EXPECT_EQ(scene.pick({0, 0.8f, 0}, {0, 0, -1}), 1u);
    EXPECT_EQ(scene.pick({}, {0, 0, 1}), std::nullopt);

    // Centre plus half the size is 4.5e38, more than a float holds.
    scene.solids.push_back({.position = Vec3::splat(3e38f), .size = Vec3::splat(3e38f)});
    EXPECT_TRUE(std::isfinite((scene.bounds().max - scene.bounds().min).length()));
}

TEST(Camera, CastsRaysThroughWhereItProjects) {
    const Camera camera{.eye = {1, 2, 3}, .target = {1, 2, 0}, .field_of_view = 90};
    EXPECT_THAT(camera.ray_through({200, 0}, {200, 100}), IsNear(Vec3{2, 1, -1}.direction_or_zero()));
    // Seen from the eye the point is (4, 2, -2), twice the ray direction above, so it lands on the
    // same corner.
    const auto shown = camera.project({5, 4, 1}, {200, 100}).value();
    EXPECT_THAT(shown.point, testing::Pointwise(testing::FloatNear(1e-3f), {200.0f, 0.0f}));
    EXPECT_FALSE(camera.project({1, 2, 4}, {200, 100}));
    EXPECT_THAT((Camera{.target = {0, -1, 0}}.ray_through({1, 1}, {2, 2})), IsNear(Vec3{0, -1, 0}));
}

TEST(Sun, RisesCulminatesAndSets) {
    EXPECT_THAT(sun_at_latitude(6, 30), IsNear(Vec3{1, 0, 0}));
    EXPECT_THAT(sun_at_latitude(12, 30), IsNear(Vec3{0, 0.8660254f, 0.5f}));
    EXPECT_THAT(sun_at_latitude(24, 0), IsNear(Vec3{0, -1, 0}));
    EXPECT_TRUE(sun_at_latitude(NAN, INFINITY).is_finite());
}

TEST(Parts, PlacesAMeshAndPullsAHeadApart) {
    const auto& ball = unit_mesh(parts::Shape::Ball);
    // Scaling gives (2, 3, 4), the offset (3, 3, 4), the half turn (-3, 3, -4), and the position
    // lifts y to 13.
    EXPECT_THAT(
        parts::build(ball, {2, 3, 4}, {1, 0, 0}, false, {0, 10, 0}, Basis::from_yaw(180)).to_world({1, 1, 1}),
        IsNear(Vec3{-3, 13, -4}));

    const Vec3 scale = parts::head_scale({2, 3, 1}, Vec3::splat(1.25f));
    EXPECT_THAT(scale, IsNear(Vec3{1, 3, 1}));
    const parts::MeshDraw head = parts::build(ball, scale, {}, true, {}, {});
    EXPECT_THAT(head.to_world({0, 0.5f, 0}), IsNear(Vec3{0, 1.75f, 0}));
    EXPECT_THAT(head.to_world({0.5f, 0, 0}), IsNear(Vec3{0.5f, -1.25f, 0}));
}

TEST(Shapes, AreClosedAndWoundOutward) {
    using parts::Shape;
    const std::pair<Shape, float> volumes[] = {
        {Shape::Block, 1},         {Shape::Wedge, 0.5f},       {Shape::CornerWedge, 1 / 3.0f},
        {Shape::Cylinder, 0.785f}, {Shape::Column, 0.785f},    {Shape::Ball, 0.52f},
        {Shape::Torso, 0.85f},     {Shape::Pyramid, 1 / 3.0f},
    };
    for (const auto& [shape, expected] : volumes) {
        const mesh::Mesh& mesh = *unit_mesh(shape);
        float volume = 0;
        for (const mesh::Face& face : mesh.base_faces()) {
            // Off centre, so that a missing face changes the sum.
            const auto corner = [&](int index) {
                return vector_of(mesh.vertices()[face[index]].position) + Vec3{1, 2, 3};
            };
            // Each term is the signed volume of a tetrahedron with its tip at the origin, so a
            // mesh wound inward would sum to a negative volume.
            volume += corner(0).cross(corner(1)).dot(corner(2)) / 6;
        }
        EXPECT_NEAR(volume, expected, 0.01f) << std::to_underlying(shape);
    }
}

}  // namespace
}  // namespace render::scene
