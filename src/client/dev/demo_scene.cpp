/*
 * Builds a scene without reading any file: a pinned slab and 24 pinned blocks go into a temporary
 * space, from which the scene is then made.
 */
#include "client/dev/demo_scene.h"

#include <cmath>
#include <numbers>

#include "world/space.h"

namespace client {

render::scene::Scene demo_scene() {
    constexpr int kBlocks = 24;
    constexpr world::part::Colour kColours[] = {
        {196, 40, 28}, {13, 105, 172}, {245, 205, 48}, {75, 151, 75}, {180, 128, 255}};

    world::space::Space space;
    space.insert({.position = {0, -0.5f, 0},
                  .size = {512, 1, 512},
                  .material = 8,
                  .colour = {40, 127, 71},
                  .pinned = true});
    for (int i = 0; i < kBlocks; ++i) {
        const auto step = static_cast<float>(i);
        // Each block stands 15 degrees further round and 0.6 higher than the one before. Block 6
        // is at about x 0, y 5.6, z 40, with colour 6 % 5 = 1.
        const float angle = 2 * std::numbers::pi_v<float> * step / kBlocks;
        space.insert({.position = {40 * std::cos(angle), 2 + 0.6f * step, 40 * std::sin(angle)},
                      .size = {8, 4, 4},
                      .material = 0,
                      .colour = kColours[i % std::size(kColours)],
                      .pinned = true});
    }
    return render::scene::Scene::from_space(space);
}

}  // namespace client
