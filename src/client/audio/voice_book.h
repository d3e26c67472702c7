#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace client::voicechat {

/// What voice chat tells scripts, and what they ask of it. The voice chat and the script host share one, on
/// the main thread.
struct Book {
    /// A script's wish to mute a user or to hear them again.
    struct MuteRequest {
        std::int64_t user_id;
        bool muted;
    };

    /// A script's wish for another device.
    struct WantedDevice {
        bool speaker;
        std::string name;
    };

    /// The devices of one direction.
    struct Devices {
        std::vector<std::string> names;
        /// The one in use; empty when unknown.
        std::string chosen;
    };

    /// Another player, as the server last reported them.
    struct Reported {
        std::uint8_t state = 0;
        bool talking = false;
    };

    /// Oldest first.
    std::vector<MuteRequest> mute_requests;
    std::optional<WantedDevice> wanted_device;
    Devices microphones;
    Devices speakers;
    std::map<std::uint32_t, Reported> peers;
    std::uint32_t local_user_id = 0;
    /// Whether this client takes part in voice chat.
    bool live = false;
    bool local_muted = true;
    /// As scripts were last told.
    bool local_talking = false;

    /// The speakers, or else the microphones.
    Devices& devices(bool speaker) { return speaker ? speakers : microphones; }
};

}  // namespace client::voicechat
