/*
 * Turns a place file into a PNG. The tree is loaded and made into a first scene before any script
 * runs; the rehearsal then changes that same tree, and the solids and meshes are read from it
 * again. Particles, GUI and camera are added to the scene before it is drawn once and written.
 * Without a content folder the rehearsal is left out and the first scene is drawn as it is. A
 * place that cannot be loaded, a renderer that cannot be made and a picture that cannot be drawn
 * or written end the run with 1.
 */
#include "client/dev/screenshot.h"

#include <fmt/format.h>

#include "base/print.h"
#include "client/app/renderer_assets.h"
#include "client/dev/demo_scene.h"
#include "client/dev/rehearsal.h"
#include "client/dev/unattended.h"
#include "client/frame/camera.h"
#include "client/frame/puffs.h"
#include "client/startup/content_folders.h"
#include "client/web/assets.h"
#include "dod/place_file.h"
#include "render/text/bake.h"
#include "world/property.h"

namespace client {
namespace {

using render::scene::Scene;
using unattended::give_up;
using world::math::Vec3;

// The picture has the size of the screen that the scripts see, so one GUI unit is one pixel.
constexpr auto kWidth = static_cast<std::uint32_t>(rehearsal::kScreen[0]);
constexpr auto kHeight = static_cast<std::uint32_t>(rehearsal::kScreen[1]);

// Passes over spawns that have no frame or a position that is not finite, and answers the first
// usable one. The property is looked up under both spellings.
std::optional<Vec3> spawn_point_of(const dod::dom::Dom& place) {
    for (const dod::Id id : place.of_class("SpawnLocation"_name)) {
        const auto frame = world::property::cframe(place.get(id).get_any({"CFrame"_name, "cframe"_name}));
        if (!frame) continue;
        if (const Vec3 point = world::property::to_vec3(frame->position); point.is_finite()) return point;
    }
    return std::nullopt;
}

Scene first_scene(const Launch& launch, const dod::dom::Dom& place,
                  const render::content::Resolver& resolver) {
    Scene scene = Scene::from_dom_in(place, resolver);
    if (scene.solids.empty()) scene = demo_scene();
    // The switches come after the fallback, so that they hold for the demo scene too.
    if (launch.has("--no-shadows")) scene.shadows = false;
    if (launch.has("--no-outlines")) scene.outlines = false;
    if (launch.has("--no-effects")) scene.effects.disable();
    return scene;
}

void load_content(render::Renderer& renderer, const base::Path& folder, const base::Path& content) {
    load_particles(renderer, content);
    if (auto font = render::text::bake_all(content)) use_font(renderer, *std::move(font));

    // Without a sky the function ends here: the folder of the materials and the water is derived
    // from the sky's path.
    const base::Path sky = TRY_OR(, find_sky(folder, content));
    load_sky(renderer, sky);
    // Two steps up from the sky: "root/a/b" gives "root".
    const base::Path platform_folder = sky.parent_path().parent_path();
    if (const auto count = renderer.load_materials(platform_folder)) {
        base::print(fmt::format("materials: {}", *count));
    }
    if (const auto count = renderer.load_water(platform_folder)) {
        base::print(fmt::format("water: {} frames", *count));
    }
}

/// Brings the scene up to what the scripts make of the place. Its lighting, sky and effects stay.
void rehearse(const Launch& launch, const rehearsal::Setting& setting, Scene& scene,
              render::Renderer& renderer) {
    if (std::optional<rehearsal::Gui> gui = rehearsal::play(launch, setting)) {
        // Solids and meshes are replaced together or not at all, so that they never come from
        // different readings of the tree. When the second reading has no solids, those of the
        // first stay.
        if (Scene played = Scene::from_dom_in(*setting.tree, setting.resolver); !played.solids.empty()) {
            scene.solids = std::move(played.solids);
            scene.meshes = std::move(played.meshes);
        }
        scene.gui = std::move(gui->rects);
        renderer.atlas = std::move(gui->atlas);
    }
    puffs::Emitters emitters;
    // Ninety steps of 1/30 are three seconds, enough for emitters to have particles in the air.
    // This runs even when the rehearsal gave nothing, and after it, so that it sees the tree as
    // the scripts left it.
    for (int step = 0; step < 90; ++step) emitters.step(*setting.tree, scene.sprites, 1.0f / 30);
}

render::scene::Camera view_of(const Scene& scene, std::optional<Vec3> spawn) {
    // A spawn at the origin is seen from {14, 10, 10}, looking at a point 2 above it. Without one,
    // the camera is set to take in the bounds of the whole scene.
    if (spawn) return {.eye = *spawn + Vec3{14, 10, 10}, .target = *spawn + Vec3{0, 2, 0}};
    camera::FlyCamera camera;
    camera.frame(scene.bounds());
    return camera.view();
}

int save(render::Renderer& renderer, const Scene& scene, const render::scene::Camera& view,
         const base::Path& file) {
    const auto png = renderer.draw_png(scene, view, kWidth, kHeight);
    if (!png) return give_up(png.error().text);
    if (const auto written = base::write_file(file, *png); !written) return give_up(written.error().text());
    base::print(fmt::format("wrote {}, {} bytes, {} parts, {} gui", file.string(), png->size(),
                            scene.solids.size(), scene.gui.size()));
    return 0;
}

}  // namespace

int screenshot(const Launch& launch, const std::optional<base::Path>& place, const base::Path& picture) {
    const render::content::Resolver resolver = resolver_for(launch.folder);
    // Starts out empty, so that a run without a place goes through the same steps as one with it.
    const script::runtime::SharedDom tree = script::runtime::share({});
    if (place) {
        auto loaded = dod::load(*place);
        if (!loaded)
            return give_up(fmt::format("could not load {}: {}", place->string(), loaded.error().text()));
        *tree = *std::move(loaded);
        // Has to come before the first scene, which is built through the same resolver.
        fetch_what_the_place_wants(resolver, *tree, base::print);
    }
    const std::optional<Vec3> spawn = spawn_point_of(*tree);
    Scene scene = first_scene(launch, *tree, resolver);

    auto renderer = render::Renderer::headless();
    if (!renderer) return give_up(renderer.error().text);
    load_studs(*renderer, launch.folder);
    if (const auto content = corescripts::content_root(launch.folder)) {
        load_content(*renderer, launch.folder, *content);
        rehearse(launch, {tree, *content, resolver, spawn}, scene, *renderer);
    }
    // "--whole" changes the camera alone; the character has still started at the spawn.
    return save(*renderer, scene, view_of(scene, launch.has("--whole") ? std::nullopt : spawn), picture);
}

}  // namespace client
