#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "voice/adpcm.h"
#include "voice/frame.h"

namespace voice::session {

/// A frame to send, and its place among all the frames that this session has sent.
struct Captured {
    EncodedFrame bytes;
    std::uint32_t counter = 0;
};

/// Decides which microphone frames are speech and encodes them. It starts muted, with an open microphone.
class Session {
public:
    /// Takes the next frame. With push-to-talk it is sent while the key is held; otherwise when it is loud,
    /// and for 15 frames after. A frame of the wrong length ends the talk.
    std::optional<Captured> capture(std::span<const std::int16_t> samples);

    /// Muting ends the talk.
    void set_muted(bool muted);

    /// A change of mode ends the talk.
    void set_push_to_talk(bool on);

    /// Follows the talk key. With push-to-talk, letting go ends the talk.
    void hold(bool held);

    /// Whether nothing is sent, whatever the mode.
    bool muted() const { return muted_; }

    /// Whether the key, rather than loudness, opens the gate.
    bool push_to_talk() const { return push_to_talk_; }

    /// Whether frames are being sent.
    bool talking() const { return talking_; }

private:
    bool passes_gate(std::span<const std::int16_t> samples);
    void end_talk();

    adpcm::State encoder_;
    int hang_over_ = 0;
    std::uint32_t counter_ = 0;
    bool push_to_talk_ = false;
    bool muted_ = true;
    bool held_ = false;
    bool talking_ = false;
};

}  // namespace voice::session
