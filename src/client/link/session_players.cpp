// The messages about players: where they are, and what they say and do.
#include <fmt/format.h>

#include "base/print.h"
#include "client/link/numbers.h"
#include "client/link/session.h"
#include "script/character/chat.h"
#include "script/core/voicechat.h"

namespace client::connection {

void Session::on(const message::Players& snapshot) {
    // Both start at the full size and the loop takes the local player off the second: five
    // entries, the local one among them, give 5 and 4.
    players_ = other_players_ = snapshot.players.size();
    for (const net::packet::PlayerEntry& entry : snapshot.players) {
        if (entry.user_id != local_id_) continue;
        game_.character.seen_at(vector_of(entry.position));
        --other_players_;
    }
    // The counts and the character's position are kept up without a core; only the roster needs
    // one.
    if (!game_.core) return;
    roster_.move(*game_.core, snapshot.players, local_id_);
    game_.core->settle();
}

void Session::on(const message::PlayerJoined& joined) {
    // The local player enters through `welcome_the_player`, so the roster must not admit that id a
    // second time.
    if (!game_.core || joined.user_id == local_id_) return;
    roster_.admit(*game_.core, joined);
    game_.core->settle();
}

void Session::on(const message::PlayerLeft& left) {
    // Done before the core is tested, because voice runs without one.
    game_.voice.forget(left.user_id);
    if (!game_.core) return;
    roster_.dismiss(*game_.core, left.user_id);
    game_.core->settle();
}

void Session::on(const message::Chat& chat) {
    base::print(fmt::format("[chat] {}: {}", chat.speaker, chat.text));
    if (game_.core) script::character::someone_said(game_.core->context(), chat.speaker, chat.text);
}

void Session::on(const message::Animation& animation) {
    if (game_.core) roster_.animate(*game_.core, animation);
}

void Session::on(const message::Voice& voice) {
    game_.voice.hear(voice.user_id, voice.frame_number, voice.gain, voice.frame);
}

void Session::on(const message::VoiceState& state) {
    // `note_state` stands first so that voice learns the state even without a core. Scripts are
    // told only when it answers true.
    if (!game_.voice.note_state(state.user_id, state.state, state.talking) || !game_.core) return;
    script::voicechat::talking_changed(game_.core->context(), *game_.core->runtime, state.user_id,
                                       state.talking);
}

void Session::on(const message::Teleport& teleport) {
    game_.character.teleport(vector_of(teleport.position), teleport.yaw_degrees);
}

}  // namespace client::connection
