#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "client/link/link.h"
#include "net/crypto.h"
#include "net/stream.h"
#include "render/content/resolver.h"

namespace client::connection {

/// A server's key from its 64 hexadecimal digits. Any other character is passed over.
std::optional<net::crypto::PublicKey> parse_identity(std::string_view text);

/// Which server to join, and as whom.
struct Invitation {
    /// "host:port"; the host is a name or a literal.
    std::string address;
    /// The key that the server must prove to hold.
    net::crypto::PublicKey identity{};
    std::string player_name;
    std::string ticket;
    /// Finds what parts wear. Without one there are no meshes, textures or terrain.
    std::optional<render::content::Resolver> resolver;
    /// How long each transport waits for the server.
    net::Patience patience;
};

/// Joins over UDP or, failing that or with `TARNEL_NO_UDP` set, over TCP. Blocks until the join packet is
/// out.
base::Result<std::unique_ptr<Link>> connect_with(const Invitation& invitation);

/// Joins over TCP alone.
base::Result<std::unique_ptr<Link>> over_tcp(const Invitation& invitation);

}  // namespace client::connection
