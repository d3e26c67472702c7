/*
 * Gates microphone frames and encodes those that pass, carrying one encoder state from frame to
 * frame within a talk. A frame that does not pass ends the talk and resets that state, while the
 * counter runs on.
 */
#include "voice/session.h"

namespace voice::session {
namespace {

constexpr std::int64_t kSpeechLoudness = 900;
constexpr int kHangOverFrames = 15;

/// Whether the root mean square reaches the loudness of speech.
bool is_loud(std::span<const std::int16_t> samples) {
    std::int64_t squares = 0;
    for (const std::int64_t sample : samples) squares += sample * sample;
    // Comparing sums saves the division and the root: the mean square must reach 900 * 900 =
    // 810000.
    return squares >= kSpeechLoudness * kSpeechLoudness * std::ssize(samples);
}

}  // namespace

std::optional<Captured> Session::capture(std::span<const std::int16_t> samples) {
    if (muted_ || samples.size() != kFrameSamples || !passes_gate(samples)) {
        end_talk();
        return std::nullopt;
    }
    talking_ = true;
    return Captured{adpcm::encode(encoder_, samples.first<kFrameSamples>()), counter_++};
}

void Session::set_muted(bool muted) {
    muted_ = muted;
    if (muted) end_talk();
}

void Session::set_push_to_talk(bool on) {
    if (on != push_to_talk_) {
        push_to_talk_ = on;
        end_talk();
    }
}

void Session::hold(bool held) {
    held_ = held;
    if (push_to_talk_ && !held) end_talk();
}

bool Session::passes_gate(std::span<const std::int16_t> samples) {
    if (push_to_talk_ ? held_ : is_loud(samples)) {
        hang_over_ = kHangOverFrames;
        return true;
    }
    // Letting go of the key has already zeroed this count, so the tail follows loud speech only.
    if (hang_over_ == 0) return false;
    --hang_over_;
    return true;
}

void Session::end_talk() {
    talking_ = false;
    hang_over_ = 0;
    encoder_ = {};
}

}  // namespace voice::session
