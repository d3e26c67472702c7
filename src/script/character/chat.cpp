/*
 * Passes a chat message on as events: it looks for the Player with the speaker's name, fires
 * Chatted on it and then PlayerChatted on Players, and answers whether there was such a player.
 */
#include "script/character/chat.h"

#include "script/bridge/handle.h"
#include "script/core/enum_values.h"

namespace script::character {

bool someone_said(Context context, std::string_view speaker, std::string_view message) {
    runtime::Runtime& runtime = context.runtime();
    const dod::Id players = TRY_OR(false, runtime.dom().find_class("Players"_name));
    for (const dod::Id child : runtime.dom().children(players)) {
        const bridge::Handle player = bridge::handle(runtime, child, security::Identity::TarnelGameScript);
        if (player.class_name() != "Player"_name || runtime.dom().name(child) != speaker) continue;
        player.fire(context, "Chatted"_name, message, std::nullopt);
        runtime.signals().fire(context, players, "PlayerChatted"_name,
                               enums::item_named("PlayerChatType", "All"), player, message, std::nullopt);
        // Leaving at the first match also means that the children are not walked on after handlers
        // have run, which may have changed them.
        return true;
    }
    return false;
}

}  // namespace script::character
