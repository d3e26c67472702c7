#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace voice {

/// Voice is mono at this rate, in Hz.
inline constexpr std::uint32_t kSampleRate = 16'000;

/// The samples in one frame, which lasts 20 ms.
inline constexpr std::size_t kFrameSamples = 320;

/// The size of an encoded frame, at four bits a sample.
inline constexpr std::size_t kFrameBytes = kFrameSamples / 2;

/// The most frames that wait in any queue. Speech older than this is dropped rather than played late.
inline constexpr std::size_t kMostQueuedFrames = 10;

/// One frame of speech.
using Frame = std::array<std::int16_t, kFrameSamples>;

/// One frame of speech as it is sent.
using EncodedFrame = std::array<std::uint8_t, kFrameBytes>;

}  // namespace voice
