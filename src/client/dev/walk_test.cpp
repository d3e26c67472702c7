/*
 * Films a walking character. A body in a small physics space of its own does the moving; its state
 * and speed are reported to the scripts, whose animation tracks then pose the model in the tree.
 * After every few steps the model is put where the body is, the tree is made into a scene, and the
 * shot is pasted into a strip. The scripts, the character and the humanoid have to be there before
 * the walk begins, and whichever is missing ends the run with its reason.
 */
#include "client/dev/walk_test.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "base/print.h"
#include "client/coregui/player_scripts.h"
#include "client/coregui/players.h"
#include "client/coregui/start.h"
#include "client/dev/unattended.h"
#include "client/startup/content_folders.h"
#include "client/web/flag_host.h"
#include "render/images/png.h"
#include "render/renderer.h"
#include "render/scene/tree_parts.h"
#include "script/character/animation.h"
#include "script/character/humanoid.h"
#include "world/humanoid.h"
#include "world/place.h"
#include "world/property.h"

namespace client {
namespace {

using render::images::Picture;
using unattended::give_up;
using world::math::Vec3;

constexpr std::uint32_t kShots = 6;
/// Of one shot, in pixels.
constexpr std::uint32_t kSide = 300;
// Seven steps of 1/60 put about 0.12 seconds between shots, so the six shots cover 42 steps, or
// 0.7 seconds.
constexpr int kStepsToAShot = 7;
constexpr float kStepSeconds = 1.0f / 60;
// The body sets out from z 40 and walks along negative z, which leads it towards the origin.
constexpr Vec3 kStart{0, 3, 40};

/// The local character on its way towards the origin.
class Walk {
public:
    Walk(Core& core, dod::Id model, dod::Id humanoid) : core_(core), model_(model), humanoid_(humanoid) {
        // The ground that the body walks on, which is not the one drawn. Both have their top at y
        // 0: here -0.5 + 1 / 2, in the drawn slab -1 + 2 / 2. Change one without the other and the
        // walker seems to float or sink.
        space_.insert({.position = {0, -0.5f, 0},
                       .size = {400, 1, 400},
                       .material = 1280,
                       .colour = {120, 160, 90},
                       .pinned = true});
    }

    Vec3 position() const { return body_.position; }

    /// Walks on until the next shot is due, and poses the model there.
    void go_on() {
        for (int step = 0; step < kStepsToAShot; ++step) {
            body_.step(space_, kStepSeconds);
            // Reported before the script frame below, so that the scripts choose their animation
            // by the speed of this step and not of the last. Only the horizontal part counts, so
            // falling does not pass for walking.
            script::character::moving(core_.context(), std::to_underlying(body_.state),
                                      body_.velocity.horizontal().length());
            // The step length equals the sixtieth of a second that a script frame takes, which
            // keeps body, scripts and animations on one clock.
            joints_posed_ += unattended::animate(core_, model_, humanoid_, kStepSeconds);
        }
        // The model is moved once for each shot, since it is drawn only then. It takes just the
        // yaw of the body, and so stays upright.
        coregui::place_character(*core_.runtime, core_.characters,
                                 world::property::to_vector3(body_.position), body_.rotation.yaw());
    }

    // The distance is the straight line from the start, with any change in height in it. The
    // joints are summed over all steps: 15 in each of 42 steps would show as 630.
    void report() const {
        std::vector<std::string_view> playing;
        for (const dod::Id track : script::animation::playing_on(core_.dom(), humanoid_)) {
            playing.push_back(script::animation::animation_id_of(core_.dom(), track));
        }
        base::print(fmt::format("walked {:.1f} studs, state {}", (body_.position - kStart).length(),
                                world::humanoid::to_string(body_.state)));
        base::print(fmt::format("playing {}", playing));
        base::print(fmt::format("joints posed {}", joints_posed_));
    }

private:
    // Held by reference, so the Core has to outlive the walk.
    Core& core_;
    dod::Id model_;
    dod::Id humanoid_;
    world::space::Space space_;
    world::humanoid::Humanoid body_{.move_direction = {0, 0, -1}, .position = kStart};
    std::size_t joints_posed_ = 0;
};

/// A core GUI in a loaded, empty place, with a local player who has no character yet.
std::optional<Core> start_scripts(const base::Path& folder, const base::Path& content) {
    // The flags are new and no site is asked, so the walk does not depend on a connection.
    const auto host = std::make_shared<flaghost::FlagHost>(std::make_shared<flags::Flags>());
    const auto runtime = script::runtime::Runtime::with_host({}, host);
    auto started = TRY_OR(std::nullopt, coregui::start_with(runtime, content, corescripts::Set::Y2016));
    Core core(runtime, std::move(started.vm), folder, Core::Clock::now());
    // The player has to exist before the player scripts start, and the place is declared loaded
    // only after them.
    coregui::local_player(core.dom(), "Walker", 1);
    coregui::start_player_scripts(core.vm, content);
    unattended::finish_loading(core);
    return core;
}

/// Whatever the install lacks is done without.
void load_scenery(render::Renderer& renderer, const base::Path& folder) {
    if (const auto sky = render::sky::find_platform_sky(folder)) {
        const auto faces = render::sky::load_faces(*sky, render::sky::prefix_for(*sky));
        if (faces) renderer.load_sky(*faces);
        // The materials are found from the sky's path, so without a sky they are left out too.
        // Faces that fail to load do not hold them back.
        renderer.load_materials(sky->parent_path().parent_path());
    }
    renderer.load_studs_from(folder);
}

render::scene::Scene parts_on_a_slab(const dod::dom::Dom& dom, const render::content::Resolver& resolver) {
    render::scene::Scene scene;
    scene.solids.push_back(
        {.colour = {0.45f, 0.62f, 0.35f, 1}, .position = {0, -1, 0}, .size = {400, 2, 400}});
    render::scene::ShapedParts shaped = render::scene::shaped_parts(dom, resolver);
    scene.meshes = std::move(shaped.meshes);
    for (const dod::Name part_class : world::place::part_classes()) {
        for (const dod::Id id : dom.of_class(part_class)) {
            // A part that already has a mesh is skipped, or it would be drawn a second time as a
            // plain solid.
            if (shaped.ids.contains(id)) continue;
            if (const auto solid = render::scene::solid_of(dom, id)) scene.solids.push_back(*solid);
        }
    }
    return scene;
}

void paste(const Picture& shot, std::uint32_t slot, Picture& strip) {
    constexpr std::size_t kRowBytes = kSide * 4;
    for (std::size_t row = 0; row < kSide; ++row) {
        // A row of the strip is six shot rows of 1200 bytes each. Row 1 of slot 2 therefore begins
        // at (1 * 6 + 2) * 1200 = 9600. The shot must be 300 by 300 and the slot below 6.
        std::copy_n(&shot.rgba[row * kRowBytes], kRowBytes, &strip.rgba[(row * kShots + slot) * kRowBytes]);
    }
}

/// A shot that cannot be drawn leaves its slot transparent.
Picture film(const Launch& launch, Walk& walk, const dod::dom::Dom& dom, render::Renderer& renderer) {
    const render::content::Resolver resolver = resolver_for(launch.folder);
    // The offset is added to the walker's position for each shot, so the camera travels along. The
    // walker heads for negative z, so an eye at z -9 is in front of the face.
    const Vec3 to_the_eye = launch.has("front") ? Vec3{0, 1, -9} : Vec3{9, 4, 11};
    Picture strip{.rgba = base::Bytes(kShots * kSide * kSide * 4), .width = kShots * kSide, .height = kSide};
    for (std::uint32_t slot = 0; slot < kShots; ++slot) {
        // Comes before the drawing, so the first shot shows the seventh step and not the start. A
        // shot that fails does not hold up the walk, and later slots keep their moments.
        walk.go_on();
        // Built anew for each shot, because the model has moved and changed its pose since the
        // last.
        render::scene::Scene scene = parts_on_a_slab(dom, resolver);
        scene.shadows = !launch.has("noshadow");
        const render::scene::Camera camera{
            .eye = walk.position() + to_the_eye, .target = walk.position(), .near = 0.1f, .far = 5000};
        if (const auto shot = renderer.draw(scene, camera, kSide, kSide)) {
            paste(*shot, slot, strip);
        } else {
            base::print_error(fmt::format("frame {}: {}", slot, shot.error().text));
        }
    }
    return strip;
}

int save(const Picture& strip, const base::Path& file) {
    const auto png = render::encode_png(strip.rgba, strip.width, strip.height);
    if (!png) return give_up("could not encode: " + png.error());
    if (const auto written = base::write_file(file, *png); !written) {
        return give_up(fmt::format("could not write {}: {}", file.string(), written.error().text()));
    }
    base::print("wrote " + file.string());
    return 0;
}

}  // namespace

int walk_test(const Launch& launch, const base::Path& picture) {
    const base::Path content =
        TRY_OR(give_up("no content folder next to the executable"), corescripts::content_root(launch.folder));
    Core core = TRY_OR(give_up("corescripts would not start"), start_scripts(launch.folder, content));
    // This spot is provisional: the first shot's steps end by moving the model to the body, which
    // starts at z 40.
    const dod::Id model = TRY_OR(give_up("no character"),
                                 coregui::place_character(*core.runtime, core.characters, {0, 3, 0}, 0));
    coregui::start_character_scripts(core.vm, model);
    const dod::Id humanoid = TRY_OR(give_up("no humanoid"), core.runtime->local_humanoid());
    // Only a notice: the walk is still filmed and the picture written.
    if (!core.animations) base::print("no animations staged, the rig will stand still");

    auto renderer = render::Renderer::headless();
    if (!renderer) return give_up("no card: " + renderer.error().text);
    load_scenery(*renderer, launch.folder);

    Walk walk(core, model, humanoid);
    const Picture strip = film(launch, walk, core.dom(), *renderer);
    walk.report();
    return save(strip, picture);
}

}  // namespace client
