#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "net/to_server.h"
#include "world/humanoid.h"

namespace local {

/// The server's own player, who strolls about the village and makes small talk.
class Companion {
public:
    static constexpr std::uint32_t kUserId = 1'000'000;
    static constexpr std::string_view kName = "Wren";

    Companion();

    /// Walks on for `dt` seconds, and answers what a client would send.
    net::packet::to_server::Movement step(const world::space::Space& space, float dt);

    /// Will soon welcome a player.
    void greet(std::string_view name);

    /// Will soon answer a line of chat.
    void hear();

    /// The line that is due now, if one is.
    std::optional<std::string> take_line();

private:
    void steer(float dt);
    void say_soon(std::string line);

    world::humanoid::Humanoid body_;
    std::size_t next_stop_ = 0;
    float rested_ = 0;
    std::size_t remarks_ = 0;
    std::deque<std::string> lines_;
    float until_speaking_ = 0;
};

}  // namespace local
