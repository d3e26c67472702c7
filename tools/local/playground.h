#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "local/game_server.h"
#include "local/http_server.h"
#include "local/options.h"

namespace local {

/// A game server and the site that sends players to it, on free loopback ports, for as long as it lives.
/// The site has a place launcher, a join script, empty settings and avatars. User N is called "PlayerN".
class Playground {
public:
    static constexpr std::uint64_t kPlaceId = 1;

    explicit Playground(Options options = {});

    /// To question and command.
    GameServer& server() { return server_; }

    /// The site's base address.
    std::string base() const { return site_.base(); }

    /// The client's switches for joining through the site.
    std::vector<std::string> join_arguments(std::uint32_t user_id = 1) const;

    /// The client's switches for a direct connection, whose first user has the id 101.
    std::vector<std::string> connect_arguments() const;

private:
    HttpResponse answer(const HttpRequest& request) const;
    std::string join_script(std::uint64_t user_id) const;

    const Options options_;
    GameServer server_;
    const std::string announced_identity_;
    const HttpServer site_;
};

}  // namespace local
