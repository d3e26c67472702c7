#pragma once

#include <bitset>
#include <cstdint>

#include "client/app/game.h"
#include "client/coregui/stats.h"
#include "platform/window_event.h"

namespace client {

/// Hands keys to the focused text box or to scripts, and keeps those that steer the client itself.
class Keyboard {
public:
    /// What a key asks of the keyboard's owner.
    enum class Request : std::uint8_t { None, ReloadThePlace, SaveAPicture };

    /// Takes one key. `send` reaches the server, and is empty without a link.
    Request key(Game& game, const platform::event::Key& key, const voicechat::Sender& send);

    /// The flying keys that are down.
    const camera::Steering& steering() const { return steering_; }

    /// The stats panels that the function keys have opened.
    const stats::Panels& panels() const { return panels_; }

private:
    bool swallowed(const Core& core, const platform::event::Key& key);
    void steer(const platform::event::Key& key);

    camera::Steering steering_;
    stats::Panels panels_;
    bool control_held_ = false;
    /// The keys whose press or repeat no text box took, so that none may take their release.
    std::bitset<256> held_;
};

}  // namespace client
