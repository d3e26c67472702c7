#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>

#include "voice/frame.h"

namespace voice {

/// The samples on their way between the main thread and a device's: the latest ten frames, in a ring that
/// never allocates. The main thread's side is 16-bit; the device's is floats within -1..1.
class SampleQueue {
public:
    /// Adds what a microphone heard.
    void record(std::span<const float> block);

    /// Takes one whole frame, when there is one.
    bool read(Frame& frame);

    /// Adds what a speaker is to play.
    void write(std::span<const std::int16_t> samples);

    /// Fills a speaker's block, with silence once the queue runs dry.
    void play(std::span<float> block);

private:
    void push(std::int16_t sample);
    std::int16_t pop();

    std::mutex mutex_;
    std::array<std::int16_t, kMostQueuedFrames * kFrameSamples> ring_{};
    std::size_t oldest_ = 0;
    std::size_t size_ = 0;
};

}  // namespace voice
