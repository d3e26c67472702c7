/*
 * Moves the game on by one frame and gives out what to draw. simulate shows the scripts the
 * camera, steps them, poses the rigs from the result and then lets camera, particles and sounds
 * follow the tree; with_the_bodies turns that same tree into a frame. Without a core simulate does
 * nothing, while move_the_camera and with_the_bodies do not depend on one.
 */
#include "client/app/game.h"

#include <fmt/format.h>

#include "script/character/animation.h"
#include "script/character/appearance.h"
#include "script/character/model.h"
#include "script/character/rig.h"
#include "script/core/tree.h"
#include "script/input/guiservice.h"
#include "world/property.h"

namespace client {
namespace {

using world::property::to_vector3;

/// Joints turn by their motors, then by the local character's tracks, and the parts follow them.
void pose_the_rigs(const Core& core, float dt) {
    dod::dom::Dom& dom = core.dom();
    script::character::give_every_head_a_mesh(dom);
    script::rig::build_every_rig(dom);
    script::rig::step(dom);

    const auto player = core.runtime->local_player();
    const auto model = player ? script::character::character_of(dom, *player) : std::nullopt;
    const auto humanoid = core.runtime->local_humanoid();
    if (model && humanoid) {
        script::animation::step(dom, *humanoid, dt);
        // The tracks step even without core.animations; only the pose needs them.
        if (core.animations) script::animation::pose_from_tracks(dom, *model, *humanoid, *core.animations);
    }
    script::rig::pose_every_rig(dom);
}

}  // namespace

void Game::move_the_camera(const camera::Steering& keys, float aspect, float dt) {
    const auto point = character.follow_point();
    // Until the character has spawned the keys fly the camera, even when there is a point to
    // follow. After that the keys are ignored here, and a missing point leaves the camera where it
    // is.
    if (!character.spawned()) {
        cameras.fly(keys, dt);
        if (point) cameras.trail(*point);
    } else if (point) {
        cameras.orbit(*point, stage.space, aspect);
        if (const auto model = character.model()) {
            camera::fade(*tree, *model, cameras.how_far_the_camera_sits(point));
        }
    }
}

void Game::simulate(Clock::time_point now, float dt) {
    if (!core) return;
    script::runtime::Runtime& runtime = *core->runtime;
    // Goes before the step, so that scripts read the camera as the player has it now. A scripted
    // camera is left as its script placed it.
    if (!cameras.is_scripted()) {
        const render::scene::Camera view = cameras.free.view();
        runtime.place_the_camera(to_vector3(view.eye), to_vector3(view.target));
    }
    character.place(*core);
    core->step(now);
    pose_the_rigs(*core, dt);

    if (character.spawned()) character.control(*core, stage.space, cameras.free.looking(), dt);
    // Read after the step, so a change that a script made in it counts from this frame on.
    cameras.take_seat(runtime.camera_seat());
    if (character.spawned()) character.see_to_death(*core, now);

    particles.step(*tree, stage.scene.sprites, dt);
    const float volume = runtime.master_volume();
    voice.set_volume(volume);
    sounds.follow(*tree, resolver, cameras.free.position, volume);
}

render::scene::Frame Game::with_the_bodies(float seconds) {
    stage.show_character(*tree, resolver, character.spawned() ? character.model() : std::nullopt);
    return stage.with_the_bodies(seconds);
}

std::string Game::focus_text() const {
    const auto camera = tree->find_class("Camera"_name);
    // None covers both a tree without a Camera and a Camera without a Focus.
    const auto focus = camera ? script::tree::frame_of(tree->get(*camera), "Focus"_name) : std::nullopt;
    return focus ? fmt::format("Some({})", focus->position.text()) : "None";
}

std::string Game::mouse_behavior_text() const {
    return core ? fmt::format("Some({})", script::guiservice::mouse_behavior(*tree)) : "None";
}

}  // namespace client
