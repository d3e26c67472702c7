/*
 * Combines the place's voice switch, a property of the VoiceChatService, with the host's answers
 * for each user. Even reading the switch goes through the service lookup, which may insert the
 * instance. Talking events are fired on the PlatformService instead.
 */
#include "script/core/voicechat.h"

#include "script/core/tree.h"

namespace script::voicechat {

using runtime::Runtime;

dod::Id service(dod::dom::Dom& dom) {
    return tree::service_by_class(dom, "VoiceChatService"_name);
}

dod::Id platform(dod::dom::Dom& dom) {
    return tree::service_by_class(dom, "PlatformService"_name);
}

bool default_voice(Runtime& runtime) {
    return runtime.dom().get(service(runtime.dom())).get_or("EnableDefaultVoice"_name, false);
}

void set_default_voice(dod::dom::Dom& dom, bool enabled) {
    dom.set(service(dom), "EnableDefaultVoice"_name, enabled);
}

bool enabled_for(Runtime& runtime, std::int64_t user_id) {
    // The place's switch comes first; when it is on, the host is not asked.
    return default_voice(runtime) || runtime.host().voice_enabled(user_id);
}

std::uint8_t state_of(Runtime& runtime, std::int64_t user_id) {
    return enabled_for(runtime, user_id) ? runtime.host().voice_state(user_id) : host::kVoiceUnknownUser;
}

void set_mute(Runtime& runtime, std::int64_t user_id, bool muted) {
    runtime.host().voice_set_mute(user_id, muted);
}

void talking_changed(Context context, Runtime& runtime, std::int64_t user_id, bool talking) {
    // The event's name alone tells start from end, since listeners receive just the user's id.
    const dod::Name event = talking ? "VoiceChatUserTalkingStart"_name : "VoiceChatUserTalkingEndSignal"_name;
    runtime.signals().fire(context, platform(runtime.dom()), event, user_id);
}

}  // namespace script::voicechat
