#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

#include "client/coregui/core.h"
#include "client/link/appearances.h"
#include "client/link/messages.h"

namespace client::connection {

/// The other players as scripts see them: their Players, characters and animation tracks.
class Roster {
public:
    /// Adds a Player and announces it, unless there is one of that id.
    void admit(Core& core, const message::PlayerJoined& joined);

    /// Destroys a Player and its character, without an event.
    void dismiss(Core& core, std::uint32_t user_id);

    /// Moves the characters of a snapshot, loading those that are missing. `local_id` is passed over.
    void move(Core& core, std::span<const net::packet::PlayerEntry> entries, std::uint32_t local_id);

    /// Starts or stops a track of a player's character.
    void animate(Core& core, const message::Animation& animation);

private:
    std::optional<dod::Id> player_of(const dod::dom::Dom& dom, std::uint32_t user_id);
    void list_the_players(const dod::dom::Dom& dom);
    std::optional<dod::Id> character_for(Core& core, dod::Id player);

    /// Where each Player was last found. Scripts can move and renumber them, so an entry is only a hint.
    std::unordered_map<std::int64_t, dod::Id> known_;
    Appearances appearances_;
};

/// Whether the site's description of an avatar asks for the R15 rig or the R6 one; none when it says neither.
std::optional<bool> asks_for_r15(std::string_view avatar);

}  // namespace client::connection
