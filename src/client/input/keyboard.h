#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

#include "client/app/game.h"
#include "client/coregui/stats.h"
#include "platform/window_event.h"

namespace client {

/// Hands keys to the focused text box or to scripts, and keeps those that steer the client itself.
class Keyboard {
public:
    /// What a key asks of the keyboard's owner.
    enum class Request : std::uint8_t { None, ReloadThePlace, SaveAPicture };

    /// Takes one key. `send` reaches the server, and is empty without a link. From a chat key that scripts
    /// wanted until `take_the_waiting_keys`, it only keeps the key.
    Request key(Game& game, const platform::event::Key& key, const voicechat::Sender& send);

    /// The keys kept since the chat key, in the order they came, to be given to `key` again once the scripts
    /// have had their step: the box that the chat focused then takes them, or the game if none did. Empty
    /// when no chat key came. From now on keys are taken at once again.
    std::vector<platform::event::Key> take_the_waiting_keys();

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
    /// Present once the scripts have heard of the chat key: the keys since, which the box that they are about
    /// to focus should have. They would otherwise reach the game, as the focus comes only with their step.
    std::optional<std::vector<platform::event::Key>> waiting_;
};

}  // namespace client
