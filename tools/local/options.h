#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace local {

/// How the local site and server behave. The defaults let everybody in.
struct Options {
    /// The core-script set that the place asks for: 2016 or 2020.
    std::uint16_t core_script_year = 2016;
    /// Whether the server's own player is in the game.
    bool companion = true;
    /// Without UDP a client falls back to TCP, at once.
    bool udp = true;
    /// The share of datagrams that is lost in each direction, from 0 to 1.
    double loss = 0;
    /// The place launcher's status: 2 lets the player in, and 3 and up refuse.
    int launcher_status = 2;
    /// Makes the site name a key that the server does not hold.
    bool wrong_identity = false;
    /// Makes the server reject every join with this reason.
    std::optional<std::string> rejection;
};

}  // namespace local
