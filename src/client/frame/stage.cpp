/*
 * Assembles what is drawn from a base scene and separately kept bodies, character and terrain.
 * Replacing the base leaves those layers alone, and they are joined to it only when a frame is
 * asked for.
 */
#include "client/frame/stage.h"

#include "render/scene/tree_parts.h"

namespace client {

void Stage::show_world(connection::IndexedScene world) {
    // The sky and lighting are copied into the new scene before it replaces the old one, which
    // would otherwise take them with it.
    world.scene.sky = scene.sky;
    if (lighting_) world.scene.lighting = *lighting_;
    scene = std::move(world.scene);
    parts_ = std::move(world.parts);
    moved_.clear();
}

void Stage::show_place(render::scene::Scene place) {
    scene = std::move(place);
    // The index belongs to the server's scene, so it is emptied along with it.
    parts_ = {};
}

void Stage::light(const connection::message::Lighting& lighting) {
    lighting_ = scene.lighting = connection::lighting_of(lighting);
}

void Stage::move(const connection::message::BrickMoved& moved) {
    parts_.move(moved, scene, space);
    // Moves of ids that the space does not know are not counted, and the set counts a part once
    // however often it moves.
    if (space.get(moved.id)) moved_.insert(moved.id);
}

void Stage::show_character(const dod::dom::Dom& dom, const render::content::Resolver& resolver,
                           std::optional<dod::Id> model) {
    // Clearing comes first, so having no model leaves nothing of the last one on show.
    character_.solids.clear();
    character_.meshes.clear();
    if (!model) return;

    render::scene::ShapedParts shaped = render::scene::shaped_parts_under(dom, resolver, *model);
    character_.meshes = std::move(shaped.meshes);
    for (auto at = dom.next_below(*model, *model); at; at = dom.next_below(*model, *at)) {
        // Parts already shown as meshes are skipped, or they would be drawn a second time as
        // solids.
        if (shaped.ids.contains(*at)) continue;
        if (const auto solid = render::scene::solid_of(dom, *at)) character_.solids.push_back(*solid);
    }
}

render::scene::Frame Stage::with_the_bodies(float seconds) const {
    render::scene::Frame frame(scene);
    frame.time = seconds;
    if (bodies_) frame.graft(*bodies_);
    frame.graft(character_);
    if (terrain_) frame.graft(*terrain_);
    return frame;
}

}  // namespace client
