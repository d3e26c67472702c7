#include "sound/mixer.h"

#include <algorithm>
#include <cmath>

namespace sound::mixer {
namespace {

float finite_or_zero(float value) {
    return std::isfinite(value) ? value : 0;
}

/// A clip's frames with their channels summed. `Channels` is their number, or 0 when it is not a constant.
template <std::size_t Channels>
struct SummedFrames {
    const float* samples;
    std::size_t channels;

    float operator[](std::int64_t frame) const {
        const std::size_t count = Channels != 0 ? Channels : channels;
        const float* first = samples + static_cast<std::size_t>(frame) * count;
        float sum = first[0];
        for (std::size_t channel = 1; channel < count; ++channel) sum += first[channel];
        return sum;
    }
};

float between(float from, float to, double fraction) {
    return from + (to - from) * static_cast<float>(fraction);
}

/// Adds the voice to `out` by linear interpolation, moving `step` frames for each sample.
template <std::size_t Channels>
void resample_into(std::span<float> out, Voice& voice, double step, float gain) {
    const SummedFrames<Channels> frames{voice.clip->samples.data(), voice.clip->channels};
    const auto last = static_cast<std::int64_t>(voice.clip->frames() - 1);
    const auto last_position = static_cast<double>(last);
    const double length = last_position + 1;
    // Past its last frame a loop leans towards its first one, so that the seam is smooth.
    const float after_last = frames[voice.looped ? 0 : last];
    // Whole laps change nothing, and the remainder of a huge cursor is slow to find for every sample.
    if (voice.looped) step = std::fmod(step, length);

    double cursor = voice.cursor;
    auto sample = out.begin();
    for (;;) {
        for (; sample != out.end() && cursor < last_position; cursor += step) {
            const auto frame = static_cast<std::int64_t>(cursor);
            *sample++ +=
                gain * between(frames[frame], frames[frame + 1], cursor - static_cast<double>(frame));
        }
        for (; sample != out.end() && cursor < length; cursor += step) {
            *sample++ += gain * between(frames[last], after_last, cursor - last_position);
        }
        if (cursor < length) break;
        if (!voice.looped) {
            cursor = length;
            voice.finished = true;
            break;
        }
        cursor = std::fmod(cursor, length);
    }
    voice.cursor = cursor;
}

void add_voice(std::span<float> out, Voice& voice, std::uint32_t output_rate, float volume) {
    const clip::Clip* clip = voice.clip.get();
    if (clip == nullptr || clip->frames() == 0 || clip->sample_rate == 0) {
        voice.finished = true;
        return;
    }
    const float pitch = finite_or_zero(voice.pitch);
    if (pitch <= 0) return;
    if (!std::isfinite(voice.cursor) || voice.cursor < 0) voice.cursor = 0;

    const double step = static_cast<double>(pitch) * clip->sample_rate / output_rate;
    const float gain = finite_or_zero(voice.gain * volume) / static_cast<float>(clip->channels);
    switch (clip->channels) {
        case 1: return resample_into<1>(out, voice, step, gain);
        case 2: return resample_into<2>(out, voice, step, gain);
        default: return resample_into<0>(out, voice, step, gain);
    }
}

}  // namespace

std::size_t Mixer::playing() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(voices, [](const auto& entry) { return !entry.second.finished; }));
}

void Mixer::mix(std::span<float> out, std::uint32_t output_rate) {
    std::ranges::fill(out, 0.0f);
    if (output_rate == 0) return;
    for (auto& [id, voice] : voices) {
        if (!voice.finished) add_voice(out, voice, output_rate, volume);
    }
    for (float& sample : out) sample = std::isnan(sample) ? 0 : std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace sound::mixer
