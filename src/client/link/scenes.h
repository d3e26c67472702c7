#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>

#include "net/to_client.h"
#include "render/content/resolver.h"
#include "render/scene/scene.h"
#include "world/space.h"

/// Turns what a server describes into what the client walks in and draws. A part whose position, size or
/// rotation is not finite is left out. Without a resolver no file is read and every part is a plain box.
namespace client::connection {

/// Where in a scene each of the server's parts is drawn. Id 0 names no part.
class PartIndex {
public:
    /// One of a scene's solids or mesh draws.
    struct Entry {
        enum class List : std::uint8_t { Solids, Meshes };

        List list;
        std::uint32_t index;
    };

    /// Notes a part, in place of an earlier one of that id.
    void note(std::uint32_t id, Entry entry);

    /// Makes room for `count` parts.
    void reserve(std::size_t count) { entries_.reserve(count); }

    /// Moves a part in the scene that this index came with, and in the space. Either may lack it.
    void move(const net::packet::to_client::BrickMoved& moved, render::scene::Scene& scene,
              world::space::Space& space) const;

private:
    std::unordered_map<std::uint32_t, Entry> entries_;
};

/// A scene whose parts can be found by id.
struct IndexedScene {
    render::scene::Scene scene;
    PartIndex parts;
};

/// The parts, all pinned, invisible ones included.
world::space::Space space_of(std::span<const net::packet::Part> parts);

/// Each visible part as the first of these that can be read: its own mesh, a box in its texture, the built-in
/// mesh of a ball or a body part, a plain box. Of two dressings for one id the later holds.
IndexedScene world_to_scene_dressed(std::span<const net::packet::Part> parts,
                                    std::span<const net::packet::PartDressing> dressings,
                                    net::packet::Rgb ambient, const render::content::Resolver* resolver);

/// The terrain's ground and water as mesh draws; nothing without a resolver.
render::scene::Scene terrain_scene(net::packet::to_client::Terrain terrain,
                                   const render::content::Resolver* resolver);

/// A scene's lighting, as the server wants it.
render::scene::Lighting lighting_of(const net::packet::to_client::Lighting& sent);

/// The picture on every head that a server sends.
inline constexpr std::string_view kFaceTexture = "zavaveza://textures/face.png";

}  // namespace client::connection
