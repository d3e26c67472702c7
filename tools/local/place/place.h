#pragma once

#include "net/to_client.h"
#include "world/space.h"

namespace local {

/// All that the local server tells a client about its place.
struct Place {
    net::packet::to_client::World world;
    net::packet::to_client::Terrain terrain;
    net::packet::to_client::Lighting lighting;
    /// A StarterGui with one screen and its LocalScript, and a Workspace of the sounds that loop.
    net::packet::to_client::ClientContent content;
    /// The same parts, for the server's own player to walk among.
    world::space::Space space;
    /// The lift's platform while it is down.
    net::packet::Part lift;
};

/// The village in its valley, built on first use.
const Place& the_place();

}  // namespace local
