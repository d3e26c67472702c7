/*
 * Gives scripts the voice chat state of players and the sound devices of the host. Changes to
 * muting and devices pass through require_control before they take effect, while the device
 * queries and the enabled check ask for nothing here. Voice states are reached through `voicechat`
 * for the runtime, and devices through the host, where one flag tells microphones from speakers.
 */
#include <algorithm>

#include "script/bridge/family.h"
#include "script/core/voicechat.h"

namespace script::bridge {
namespace {

/// As the host takes a kind of device.
constexpr bool kMic = false;
constexpr bool kSpeaker = true;

/// By the `host::kVoice` codes.
constexpr std::string_view kStateNames[] = {"Available", "Muted", "NotInChat", "UnknownUser"};

Outcome<enums::Item> get_state(const Handle& self, std::int64_t user_id) {
    TRY(self.require_as("PlatformService", "VoiceChatGetState"));
    const std::uint8_t state = voicechat::state_of(self.runtime(), user_id);
    // The cap keeps the index inside kStateNames as long as kVoiceUnknownUser is its last index,
    // 3. A state of 5 would be named UnknownUser, while the item still carries the number 5.
    return enums::Item{"VoiceChatState", kStateNames[std::min(state, host::kVoiceUnknownUser)], state};
}

/// A place must never open the microphone or choose where the sound goes, whatever the receiver.
Outcome<> require_control(Context context, const Handle& self, std::string_view owner,
                          std::string_view member) {
    // The owner comes from the calling method and not from the receiver, so using another kind of
    // instance does not change which check applies.
    TRY(self.require_as(owner, member));
    return require_client_code(context, owner, member);
}

Outcome<> set_mute_state(Context context, const Handle& self, std::int64_t user_id, bool muted) {
    TRY(require_control(context, self, "PlatformService", "VoiceChatSetMuteState"));
    voicechat::set_mute(self.runtime(), user_id, muted);
    return {};
}

bool is_enabled_for(const Handle& self, std::int64_t user_id) {
    return voicechat::enabled_for(self.runtime(), user_id);
}

// One body serves both kinds of device, and the table picks the kind for each script name.
template <bool Speaker>
std::vector<std::string> get_devices(const Handle& self) {
    return self.runtime().host().voice_devices(Speaker);
}

template <bool Speaker>
std::string get_device(const Handle& self) {
    return self.runtime().host().voice_device(Speaker);
}

template <bool Speaker>
Outcome<> set_device(Context context, const Handle& self, std::string_view name) {
    // The check goes by the name that the script called, so it has to be chosen by the same flag
    // as the device.
    TRY(require_control(context, self, "VoiceChatService", Speaker ? "SetSpeakerDevice" : "SetMicDevice"));
    self.runtime().host().voice_pick_device(Speaker, name);
    return {};
}

// The entries marked ClientCode are the ones that also go through require_control, so a new method
// that changes muting or devices needs both.
constexpr Method kMethods[] = {
    {"VoiceChatGetState", bind<get_state>},
    {"VoiceChatSetMuteState", bind<set_mute_state>, Callers::ClientCode},
    {"IsVoiceEnabledForUserId", bind<is_enabled_for>},
    {"IsVoiceEnabledForUserIdAsync", bind<is_enabled_for>},
    {"GetMicDevices", bind<get_devices<kMic>>},
    {"GetSpeakerDevices", bind<get_devices<kSpeaker>>},
    {"GetMicDevice", bind<get_device<kMic>>},
    {"GetSpeakerDevice", bind<get_device<kSpeaker>>},
    {"SetMicDevice", bind<set_device<kMic>>, Callers::ClientCode},
    {"SetSpeakerDevice", bind<set_device<kSpeaker>>, Callers::ClientCode},
};

}  // namespace

Family voice_methods() {
    return kMethods;
}

}  // namespace script::bridge
