#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "client/link/scenes.h"
#include "net/to_client.h"

namespace client::connection {

/// What the link hands to the frame loop. Every number in them that the client uses is finite.
namespace message {

using net::packet::to_client::Animation;
using net::packet::to_client::BrickMoved;
using net::packet::to_client::Chat;
using net::packet::to_client::ClientContent;
using net::packet::to_client::Connected;
using net::packet::to_client::Kicked;
using net::packet::to_client::Lighting;
using net::packet::to_client::PlayerJoined;
using net::packet::to_client::PlayerLeft;
using net::packet::to_client::Players;
using net::packet::to_client::Rejected;
using net::packet::to_client::Teleport;
using net::packet::to_client::Voice;
using net::packet::to_client::VoiceState;

/// The world's parts, to walk among. Its `World` follows once their assets have been fetched.
struct Ground {
    std::unique_ptr<world::space::Space> space;
};

/// The world's parts, to draw.
struct World {
    std::unique_ptr<IndexedScene> drawn;
};

/// The other players' bodies.
struct Bodies {
    std::unique_ptr<render::scene::Scene> scene;
};

/// The terrain's ground and water.
struct Terrain {
    std::unique_ptr<render::scene::Scene> scene;
};

/// Something that a part wears could not be downloaded.
struct AssetRefused {
    std::string reference;
    std::string reason;
};

/// The link has failed.
struct Dropped {
    std::string reason;
};

}  // namespace message

/// One message. None follows a `Rejected` or a `Dropped`.
using FromServer =
    std::variant<message::Connected, message::World, message::Ground, message::ClientContent,
                 message::Lighting, message::Bodies, message::Players, message::Chat, message::Animation,
                 message::Terrain, message::BrickMoved, message::PlayerJoined, message::PlayerLeft,
                 message::AssetRefused, message::Kicked, message::Voice, message::VoiceState,
                 message::Teleport, message::Rejected, message::Dropped>;

/// A message's kind in words, such as "client content".
std::string_view name_of(const FromServer& message);

}  // namespace client::connection
