#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/result.h"

namespace sound::clip {

/// Why a file did not become a clip.
enum class ClipError { UnknownFormat, Damaged, TooLarge };

/// The error as a lower-case sentence.
std::string_view message(ClipError error);

/// The most memory that one clip's samples may take.
inline constexpr std::size_t kMostSampleBytes = std::size_t{256} << 20;

/// A decoded sound.
struct Clip {
    /// Interleaved by channel; full scale is -1..1.
    std::vector<float> samples;
    std::uint32_t sample_rate = 0;
    std::uint32_t channels = 0;

    /// Decodes a WAV, Ogg Vorbis or MP3 file, told apart by content. The file's `extension` (with or without
    /// its dot) matters only to an MP3 that starts with something other than a tag or a frame.
    static base::Result<Clip, ClipError> decode(base::ByteView file, std::string_view extension);

    /// The length in samples of one channel.
    std::size_t frames() const { return channels == 0 ? 0 : samples.size() / channels; }
};

}  // namespace sound::clip
