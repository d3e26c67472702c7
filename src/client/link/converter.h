#pragma once

#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

#include "client/link/messages.h"
#include "net/packet.h"
#include "render/content/resolver.h"

namespace client::connection {

/// Downloads what the dressings name into the resolver's download folder, if it has one. Answers the
/// refusals, in the byte order of their references.
std::vector<message::AssetRefused> fetch_what_the_bricks_wear(
    const render::content::Resolver& resolver, std::span<const net::packet::PartDressing> dressings,
    std::stop_token stop = {});

/// Does the slow work on a server's packets, and keeps their unsound numbers from the rest of the client.
class Converter {
public:
    /// Takes each message as soon as it is ready.
    using Deliver = std::function<void(FromServer)>;

    /// `stop` cancels downloads.
    Converter(std::optional<render::content::Resolver> resolver, Deliver deliver, std::stop_token stop = {});

    /// Delivers a packet's messages: one as a rule, several for a world, and none for a kind that the client
    /// has no use for or a packet whose numbers make no sense.
    void convert(net::packet::ServerPacket packet);

private:
    void convert_world(const net::packet::to_client::World& world);
    void convert_bodies(const net::packet::to_client::Bodies& bodies);
    const render::content::Resolver* resolver() const { return resolver_ ? &*resolver_ : nullptr; }

    const std::optional<render::content::Resolver> resolver_;
    const Deliver deliver_;
    const std::stop_token stop_;
    // Held so that it is decoded once, however often bodies come and go.
    const render::parts::SharedTexture face_;
};

}  // namespace client::connection
