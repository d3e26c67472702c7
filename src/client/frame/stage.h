#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>

#include "client/link/messages.h"
#include "dod/dom.h"
#include "render/content/resolver.h"
#include "render/scene/scene.h"
#include "world/space.h"

namespace client {

/// All that is drawn and walked among.
class Stage {
public:
    /// The world's parts and lighting, with this frame's particles and GUI.
    render::scene::Scene scene;
    /// The world's parts, to collide with.
    world::space::Space space;

    /// Replaces the scene with the server's. The sky and the server's lighting stay.
    void show_world(connection::IndexedScene world);

    /// Replaces the scene with one that did not come from the server.
    void show_place(render::scene::Scene place);

    /// Lights this world and every later one.
    void light(const connection::message::Lighting& lighting);

    /// Moves one of the server's parts, where it is drawn and where it collides.
    void move(const connection::message::BrickMoved& moved);

    /// Replace the other players' bodies, and the terrain.
    void show_bodies(std::unique_ptr<render::scene::Scene> bodies) { bodies_ = std::move(bodies); }
    void show_terrain(std::unique_ptr<render::scene::Scene> terrain) { terrain_ = std::move(terrain); }

    /// Shows the local character as the tree now holds it, or none.
    void show_character(const dod::dom::Dom& dom, const render::content::Resolver& resolver,
                        std::optional<dod::Id> model);

    /// The scene with the bodies, the local character and the terrain, at `seconds` into the run. Good until
    /// the stage changes.
    render::scene::Frame with_the_bodies(float seconds) const;

    /// Null until the server sends any.
    const render::scene::Scene* bodies() const { return bodies_.get(); }

    /// How many different parts the server has moved since it last sent the world.
    std::size_t moving_parts() const { return moved_.size(); }

private:
    connection::PartIndex parts_;
    std::unordered_set<std::uint32_t> moved_;
    std::optional<render::scene::Lighting> lighting_;
    std::unique_ptr<render::scene::Scene> bodies_;
    std::unique_ptr<render::scene::Scene> terrain_;
    render::scene::Scene character_;
};

}  // namespace client
