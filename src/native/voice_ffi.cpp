/*
 * Carries voice chat between the host and two halves: the session turns microphone samples into
 * bytes to send, and the mixer turns other speakers' bytes into one frame to play. Both halves
 * share a slot of their own, so capture and playback calls take turns on its lock. Output is
 * gathered in locals and copied to the host's buffers after the lock is released.
 */
#include <algorithm>
#include <optional>
#include <span>

#include "native/slot.h"
#include "native/zq7.h"
#include "voice/frame.h"
#include "voice/mixer.h"
#include "voice/session.h"

namespace zq7::voice_ffi {
namespace {

/// Voice chat without its devices and its transport, which are the host's.
struct Talk {
    voice::mixer::Mixer mixer;
    voice::session::Session session;
};

Slot<Talk>& talk() {
    return Slot<Talk>::instance();
}

}  // namespace
}  // namespace zq7::voice_ffi

using zq7::voice_ffi::Talk;
using zq7::voice_ffi::talk;

namespace {

// Signed, to compare properly with the host's counts: against an unsigned constant, a capacity of
// -1 would become huge and pass the check.
constexpr int32_t kFrameSamples = voice::kFrameSamples;
constexpr int32_t kFrameBytes = voice::kFrameBytes;
constexpr float kFullGain = 255;

}  // namespace

int32_t zq7_voice_start() noexcept {
    talk().set(Talk{});
    return ZQ7_OK;
}

void zq7_voice_stop() noexcept {
    talk().set(std::nullopt);
}

int32_t zq7_voice_started() noexcept {
    return talk().started();
}

int32_t zq7_voice_frame_samples() noexcept {
    return kFrameSamples;
}

int32_t zq7_voice_sample_rate() noexcept {
    return voice::kSampleRate;
}

int32_t zq7_voice_capture(const int16_t* samples, int32_t count, uint8_t* out, int32_t capacity,
                          uint32_t* counter) noexcept {
    if (samples == nullptr || count <= 0 || out == nullptr || capacity < kFrameBytes) return ZQ7_BAD_ARGUMENT;
    // Any other count only ends the talk, so its samples need not be read.
    const std::span frame(samples, count == kFrameSamples ? voice::kFrameSamples : 0);
    std::optional<voice::session::Captured> captured;
    const int32_t status = talk().with([&](Talk& state) { captured = state.session.capture(frame); });
    // Nothing captured has two causes, which status tells apart: -1 when voice chat is not
    // started, and ZQ7_OK, which is 0 and so reads as no bytes to send.
    if (!captured) return status;
    std::ranges::copy(captured->bytes, out);
    if (counter != nullptr) *counter = captured->counter;
    return kFrameBytes;
}

int32_t zq7_voice_incoming(uint32_t speaker, uint32_t counter, int32_t gain, const uint8_t* bytes,
                           int32_t count) noexcept {
    if (bytes == nullptr || count <= 0) return ZQ7_BAD_ARGUMENT;
    // A longer frame is cut to kFrameBytes, so 500 bytes become 160; a shorter one keeps its
    // length.
    const std::span frame(bytes, static_cast<std::size_t>(std::min(count, kFrameBytes)));
    return talk().with([&](Talk& state) {
        // Scales the gain so that 255 gives 1.0 and 51 gives 0.2. It is set before the push, so it
        // holds even if the frame is then refused as late.
        state.mixer.set_gain(speaker, static_cast<float>(gain) / kFullGain);
        return state.mixer.push(speaker, counter, frame);
    });
}

int32_t zq7_voice_mix(int16_t* out, int32_t capacity) noexcept {
    if (out == nullptr || capacity < kFrameSamples) return ZQ7_BAD_ARGUMENT;
    voice::Frame frame;
    const int32_t status = talk().with([&](Talk& state) { frame = state.mixer.mix(); });
    // Without a state the lambda never ran, so frame must not be copied out.
    if (status != ZQ7_OK) return status;
    std::ranges::copy(frame, out);
    return kFrameSamples;
}

int32_t zq7_voice_toggle_mute() noexcept {
    return talk().with([](Talk& state) {
        // Reading and flipping under one lock keeps two simultaneous toggles from cancelling into
        // one.
        state.session.set_muted(!state.session.muted());
        return state.session.muted();
    });
}

int32_t zq7_voice_set_muted(int32_t muted) noexcept {
    return talk().with([&](Talk& state) { state.session.set_muted(muted != 0); });
}

int32_t zq7_voice_muted() noexcept {
    return talk().with([](Talk& state) { return state.session.muted(); });
}

int32_t zq7_voice_talking() noexcept {
    return talk().with([](Talk& state) { return state.session.talking(); });
}

int32_t zq7_voice_forget(uint32_t speaker) noexcept {
    return talk().with([&](Talk& state) { state.mixer.forget(speaker); });
}

int32_t zq7_voice_push_to_talk(int32_t on) noexcept {
    return talk().with([&](Talk& state) { state.session.set_push_to_talk(on != 0); });
}

int32_t zq7_voice_hold(int32_t held) noexcept {
    return talk().with([&](Talk& state) { state.session.hold(held != 0); });
}
