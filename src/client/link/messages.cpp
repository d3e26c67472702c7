/*
 * Looks up a message's name by the index of its variant alternative, so the table has to follow
 * the order of `FromServer`.
 */
#include "client/link/messages.h"

namespace client::connection {

std::string_view name_of(const FromServer& message) {
    static constexpr std::string_view kNames[] = {
        "connected",   "world",         "ground",      "client content", "lighting",
        "bodies",      "players",       "chat",        "animation",      "terrain",
        "brick moved", "player joined", "player left", "asset refused",  "kicked",
        "voice",       "voice state",   "teleport",    "rejected",       "dropped",
    };
    // Catches a missing or surplus name, but not two that are swapped.
    static_assert(std::size(kNames) == std::variant_size_v<FromServer>);
    return kNames[message.index()];
}

}  // namespace client::connection
