#include "render/gpu/stage.h"

namespace render {
namespace {

using Culling = Stage;

TEST_F(Culling, AMovingCameraSeesWhatAFreshRendererSees) {
    add_floor();
    // Enough boxes that the layer remembers what each view found. The red one at their corner lies just
    // beyond the right edge of the first view, and comes into it after a few steps.
    for (int i = 0; i < 4096; ++i) {
        const Vec3 at{20.5f + static_cast<float>(i % 64) * 3, 0.5f, static_cast<float>(i / 64) * 3};
        scene.solids.push_back({.colour = i == 0 ? kRed : kBlue, .position = at, .size = {1, 1, 1}});
    }
    for (int step = 0; step < 17; ++step) {
        camera.eye.x = camera.target.x = static_cast<float>(step) * 0.2f;
        Renderer fresh = Renderer::headless().value();
        const auto expected = fresh.draw(scene, camera, 128, 96).value();
        EXPECT_EQ(shoot().picture.rgba, expected.rgba) << "at step " << step;
    }
    EXPECT_TRUE(leads(0, shoot().at({20.5f, 1, 0})));

    // Moving a box lets go of what was found before.
    scene.solids.edit(2).position = camera.target;
    EXPECT_TRUE(leads(2, shoot().at(camera.target + Vec3{0, 1, 0})));
}

}  // namespace
}  // namespace render
