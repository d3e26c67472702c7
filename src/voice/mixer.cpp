#include "voice/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/saturate.h"

namespace voice::mixer {
namespace {

// The sender resets its encoder when a talk ends and does not say so; a gap this long is taken for that end.
constexpr int kMixesBetweenTalks = 10;

float usable_gain(float gain) {
    return std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 0;
}

}  // namespace

bool Mixer::push(std::uint32_t speaker, std::uint32_t counter, base::ByteView bytes) {
    Stream& stream = streams_[speaker];
    if (counter < stream.next_counter) return false;
    if (stream.queue.size() == kMostQueuedFrames) stream.queue.pop_front();
    // Decoded now, so that a frame which is dropped later has still moved the decoder on.
    stream.queue.push_back(adpcm::decode(stream.decoder, bytes));
    stream.next_counter = counter + 1;
    stream.silent_mixes = 0;
    return true;
}

Frame Mixer::mix() {
    std::array<float, kFrameSamples> sum{};
    for (auto& [speaker, stream] : streams_) {
        if (!stream.queue.empty()) {
            std::ranges::transform(
                sum, stream.queue.front(), sum.begin(),
                [gain = stream.gain](float total, float sample) { return total + sample * gain; });
            stream.queue.pop_front();
        } else if (stream.silent_mixes < kMixesBetweenTalks && ++stream.silent_mixes == kMixesBetweenTalks) {
            stream.decoder = {};
        }
    }
    Frame frame;
    std::ranges::transform(sum, frame.begin(),
                           [this](float total) { return base::saturate<std::int16_t>(total * volume_); });
    return frame;
}

void Mixer::set_gain(std::uint32_t speaker, float gain) {
    streams_[speaker].gain = usable_gain(gain);
}

void Mixer::set_volume(float volume) {
    volume_ = usable_gain(volume);
}

void Mixer::forget(std::uint32_t speaker) {
    streams_.erase(speaker);
}

}  // namespace voice::mixer
