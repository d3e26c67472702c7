/*
 * Turns a sound file into a clip by judging it mostly by its first bytes and handing it to the
 * decoder for that format. The decoders pass their blocks back through append_samples, so one size
 * limit and one rule for bad samples hold for all three formats. Clip::decode then gives back the
 * spare memory.
 */
#include "sound/clip.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <utility>

#include "base/text.h"
#include "sound/decoders.h"

namespace sound::clip {
namespace {

bool is_mp3(base::ByteView file, std::string_view extension) {
    const bool starts_with_frame = file.size() >= 2 && file[0] == 0xFF && (file[1] & 0xE0) == 0xE0;
    if (extension.starts_with('.')) extension.remove_prefix(1);
    return starts_with_frame || base::as_text(file).starts_with("ID3") ||
           base::equal_ignoring_case(extension, "mp3");
}

Decoded decode_by_content(base::ByteView file, std::string_view extension) {
    // All twelve bytes must be there, or the eight letters RIFFWAVE alone would pass both tests.
    const std::string_view start = base::as_text(file).substr(0, 12);
    if (start.size() == 12 && start.starts_with("RIFF") && start.ends_with("WAVE")) return decode_wav(file);
    if (start.starts_with("OggS")) return decode_vorbis(file);
    if (is_mp3(file, extension)) return decode_mp3(file);
    return kUnknownFormat;
}

}  // namespace

std::string_view message(ClipError error) {
    switch (error) {
        case ClipError::UnknownFormat: return "the sound is not wav, ogg vorbis or mp3";
        case ClipError::Damaged: return "the sound is damaged";
        case ClipError::TooLarge: return "the sound is too large";
    }
    std::unreachable();
}

base::Result<void, ClipError> append_samples(Clip& clip, std::span<const float> samples) {
    const std::size_t total = clip.samples.size() + samples.size();
    if (total > kMostSampleBytes / sizeof(float)) return base::fail(ClipError::TooLarge);
    // Rounding up to a power of two spares a growing clip a move at every block: 40,000 samples
    // reserve room for 65,536. The limit is itself 2^26 samples, so the rounding never passes it.
    clip.samples.reserve(std::bit_ceil(total));
    // One NaN would silence every sound that it is mixed with.
    std::ranges::transform(samples, std::back_inserter(clip.samples),
                           [](float sample) { return std::isfinite(sample) ? sample : 0; });
    return {};
}

base::Result<Clip, ClipError> Clip::decode(base::ByteView file, std::string_view extension) {
    Clip clip = TRY(decode_by_content(file, extension));
    clip.samples.shrink_to_fit();
    return clip;
}

}  // namespace sound::clip
