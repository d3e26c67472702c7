#include <functional>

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

TEST_F(Culling, AViewOrALayerThatChangesIsSeenAsAFreshRendererSeesIt) {
    // Boxes under the whole view and well beyond it, so that any view that reaches further meets some that
    // the one before it did not, and shadows that fall across the floor.
    add_floor();
    for (int i = 0; i < 4096; ++i) {
        const Vec3 at{static_cast<float>(i % 64) * 1.5f - 48, 0.5f, static_cast<float>(i / 64) * 1.5f - 48};
        scene.solids.push_back({.colour = kBlue, .position = at, .size = {1, 1, 1}});
    }
    struct Change {
        const char* what;
        std::function<void()> make;
        std::uint32_t width;
    };
    const Change kChanges[] = {
        {"the first view", [] {}, 128},
        {"the same view again", [] {}, 128},
        {"a wider field of view", [&] { camera.field_of_view = 90; }, 128},
        {"a wider picture", [] {}, 192},
        {"the sun lower", [&] { scene.lighting.sun_direction = Vec3{1, 0.6f, 0.3f}.direction_or_zero(); },
         192},
        // The first box lies at a far corner, and is raised into the view off the grid.
        {"a far box moved into view", [&] { scene.solids.edit(1).position = {5.25f, 4, 5.25f}; }, 192},
        {"a red box added in view",
         [&] { scene.solids.push_back({.colour = kRed, .position = {3, 2, 3}, .size = {2, 2, 2}}); }, 192},
    };
    for (const auto& [what, make, width] : kChanges) {
        SCOPED_TRACE(what);
        make();
        const auto drawn = renderer.draw(scene, camera, width, 96).value();
        Renderer fresh = Renderer::headless().value();
        EXPECT_EQ(drawn.rgba, fresh.draw(scene, camera, width, 96).value().rgba);
    }
}

}  // namespace
}  // namespace render
