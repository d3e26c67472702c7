/*
 * Measures how little the renderer does for a large scene that hardly changes, and how building a
 * scene grows with the number of parts. `second_frame` draws the same scene twice with a change in
 * between and returns the statistics, which are counts and so do not vary with the machine's
 * speed. The last figure is a ratio of times and starts from a dom instead. `place_of` sets out
 * the boxes for both.
 */
#include "render/scene/scene.h"

#include "dod/dom.h"
#include "render/gpu/item.h"
#include "support/figure.h"
#include "support/studio.h"

namespace {

using render::scene::Scene;

constexpr int kBoxes = 100'000;
constexpr render::scene::Camera kCamera{.eye = {300, 40, 400}, .target = {700, 0, 800}};

// A grid 316 wide with steps of 5, close to square since 316² is 99,856. Index 317 lands at (5, 2,
// 5): second column, height 317 % 7, second row.
world::math::Vec3 place_of(int index) {
    return {static_cast<float>(index % 316 * 5), static_cast<float>(index % 7),
            static_cast<float>(index / 316 * 5)};
}

// Every kind of box that needs a shader of its own, and some glass.
Scene city() {
    Scene scene;
    // The low three bits of the index choose reflectance, surfaces and material separately, so any
    // eight boxes in a row cover all eight mixtures. Every eleventh box is half transparent. As 11
    // and 8 share no factor, glass meets each mixture within 88 boxes.
    for (int index = 0; index < kBoxes; ++index) {
        scene.solids.push_back({
            .colour = {0.8f, 0.5f, 0.3f, index % 11 == 10 ? 0.5f : 1},
            .position = place_of(index),
            .size = {4, 2, 4},
            .reflectance = index & 1 ? 0.3f : 0,
            .surfaces = {0, static_cast<std::uint8_t>(index & 2 ? 3 : 0)},
            .material = static_cast<std::uint16_t>(index & 4 ? 848 : 256),
        });
    }
    return scene;
}

// What the second frame of the city takes, after `change`.
render::FrameStats second_frame(void (*change)(Scene&)) {
    render::Renderer renderer = support::studio();
    Scene scene = city();
    // The first frame has to bring the whole city to the graphics card. Its statistics are not
    // looked at, so that cost stays out of the figures.
    renderer.draw(scene, kCamera, 320, 180).value();
    change(scene);
    renderer.draw(scene, kCamera, 320, 180).value();
    return renderer.stats();
}

dod::dom::Dom place(int parts) {
    dod::dom::Dom dom;
    const dod::Id workspace = dom.insert("Workspace"_name, "Workspace");
    for (int index = 0; index < parts; ++index) {
        // A fifth of the parts are wedges, so building has more than one shape to deal with.
        const dod::Id part = dom.insert(index % 5 == 0 ? "WedgePart"_name : "Part"_name, "Part", workspace);
        const auto [x, y, z] = place_of(index);
        dom.set(part, "CFrame"_name, dod::types::CFrame{{x, y, z}});
        dom.set(part, "size"_name, dod::types::Vector3{4, 2, 4});
    }
    return dom;
}

// With 30 calls for 100,000 boxes, a call has to cover thousands of them on average.
const bench::Figure kCalls("render: draw calls for 100,000 unchanged boxes", bench::at_most(30),
                           [] { return static_cast<double>(second_frame([](Scene&) {}).draw_calls); });

// The limit is zero, so a single byte uploaded for a still scene fails it.
const bench::Figure kStill("render: bytes uploaded for 100,000 unchanged boxes", bench::at_most(0),
                           [] { return static_cast<double>(second_frame([](Scene&) {}).geometry_bytes); });

const bench::Figure kMoved("render: records uploaded when one box moves", bench::at_most(1), [] {
    // Box 50,000 rises by 3. Dividing the bytes by the size of a record turns them into records,
    // and a limit of 1 means that no neighbour may be uploaded along with it.
    const auto stats = second_frame([](Scene& scene) { scene.solids.edit(kBoxes / 2).position.y += 3; });
    return static_cast<double>(stats.geometry_bytes) / sizeof(render::gpu::Record);
});

const bench::Figure kBuildScales("render: building the scene of ten times the parts", bench::at_most(13), [] {
    // Both doms and the resolver are made before the clock starts, so only `from_dom_in` is timed,
    // for 100,000 parts over 10,000.
    const dod::dom::Dom small = place(kBoxes / 10), large = place(kBoxes);
    const render::content::Resolver resolver;
    return bench::ratio([&] { benchmark::DoNotOptimize(Scene::from_dom_in(large, resolver)); },
                        [&] { benchmark::DoNotOptimize(Scene::from_dom_in(small, resolver)); });
});

}  // namespace
