#pragma once

#include <cstdint>

#include "script/core/runtime.h"

/// Voice chat as scripts see it: the place's own switch, combined with what the host knows.
namespace script::voicechat {

/// The first VoiceChatService, made if there is none.
dod::Id service(dod::dom::Dom& dom);

/// The first PlatformService, made if there is none.
dod::Id platform(dod::dom::Dom& dom);

/// Whether the place turns voice on for everyone. Makes the service if there is none.
bool default_voice(runtime::Runtime& runtime);
void set_default_voice(dod::dom::Dom& dom, bool enabled);

/// Whether the place or the host lets the user talk.
bool enabled_for(runtime::Runtime& runtime, std::int64_t user_id);

/// One of the `host::kVoice` codes; unknown for a user who may not talk.
std::uint8_t state_of(runtime::Runtime& runtime, std::int64_t user_id);

/// Asks the host to mute a user, or to hear them again.
void set_mute(runtime::Runtime& runtime, std::int64_t user_id, bool muted);

/// Tells scripts, through the PlatformService, that a user began or ceased to talk.
void talking_changed(Context context, runtime::Runtime& runtime, std::int64_t user_id, bool talking);

}  // namespace script::voicechat
