#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "support/folders.h"

namespace support {

/// `count` samples of a sine wave.
std::vector<float> tone(double hertz, float peak, double sample_rate, std::size_t count);

/// The frequency of a steady tone, in Hz.
double pitch_of(std::span<const float> samples, double sample_rate);

/// The peak of the sine wave that is as loud as the samples.
double loudness_of(std::span<const float> samples);

/// Polls until `is_done` holds; false when it has not after half a minute.
bool eventually(const std::function<bool()>& is_done);

/// Chooses the audio driver of the devices that are opened while it lives: "dummy", "disk", or a name that
/// no driver has for a machine without sound. With "disk", devices read and write files.
class AudioDriver {
public:
    explicit AudioDriver(const char* name);
    ~AudioDriver();

    /// Sets what a microphone opened from now on will hear, before it falls silent.
    void feed_microphone(std::span<const float> samples) const;

    /// What the speaker has played so far, without the silence before and after.
    std::vector<float> played() const;

private:
    TempFolder folder_;
};

}  // namespace support
