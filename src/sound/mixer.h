#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>

#include "sound/clip.h"

namespace sound::mixer {

/// One playing of a clip. Scripts choose gain and pitch, so any value is safe: one that is not finite counts
/// as 0, and so does a negative pitch. At pitch 0 the voice waits in silence.
struct Voice {
    std::shared_ptr<const clip::Clip> clip;
    /// The position, in frames of the clip.
    double cursor = 0;
    float gain = 1;
    float pitch = 1;
    bool looped = false;
    /// Set by the mixer when a voice that does not loop has reached its end.
    bool finished = false;
};

/// The sounds that are playing. Whoever adds a voice removes it, so the device's thread never frees memory.
struct Mixer {
    std::map<std::uint64_t, Voice> voices;
    float volume = 1;

    /// The number of voices that have not finished.
    std::size_t playing() const;

    /// Fills `out` with the next mono samples at `output_rate` Hz, cut to -1..1, and moves the voices on.
    void mix(std::span<float> out, std::uint32_t output_rate);
};

/// A mixer that the main thread and a device both use. Hold `mutex` for one short step at a time.
struct SharedMixer {
    std::mutex mutex;
    Mixer mixer;
};

}  // namespace sound::mixer
