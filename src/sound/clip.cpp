#include "sound/clip.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <utility>

#include <sndfile.h>

#include "sound/container.h"

namespace sound::clip {
namespace {

constexpr std::size_t kMostSamples = kMostSampleBytes / sizeof(float);
constexpr std::size_t kBlockSamples = 16384;

/// Bytes in memory, seen by libsndfile as a file.
struct MemoryFile {
    base::ByteView bytes;
    sf_count_t position = 0;

    static MemoryFile& of(void* file) { return *static_cast<MemoryFile*>(file); }
    static sf_count_t length(void* file) { return std::ssize(of(file).bytes); }
    static sf_count_t tell(void* file) { return of(file).position; }

    static sf_count_t seek(sf_count_t offset, int whence, void* file) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(file) : length(file);
        return of(file).position = origin + std::clamp(offset, -origin, length(file) - origin);
    }

    static sf_count_t read(void* out, sf_count_t wanted, void* file) {
        const sf_count_t count = std::clamp(wanted, sf_count_t{0}, length(file) - tell(file));
        std::memcpy(out, of(file).bytes.data() + tell(file), static_cast<std::size_t>(count));
        of(file).position += count;
        return count;
    }
};

/// Reads to the end. The length that a header promises is not believed, so the samples grow as they come.
base::Result<std::vector<float>, ClipError> read_samples(SNDFILE* decoder, std::size_t channels) {
    std::vector<float> samples;
    std::vector<float> block(kBlockSamples - kBlockSamples % channels);
    for (;;) {
        const sf_count_t count = sf_read_float(decoder, block.data(), std::ssize(block));
        if (sf_error(decoder) != SF_ERR_NO_ERROR) return base::fail(ClipError::Damaged);
        if (count <= 0) {
            samples.shrink_to_fit();
            return samples;
        }
        const auto decoded = std::span(block).first(static_cast<std::size_t>(count));
        const std::size_t total = samples.size() + decoded.size();
        if (total > kMostSamples) return base::fail(ClipError::TooLarge);
        // One NaN in a floating-point file would silence every sound that it is mixed with.
        std::ranges::replace_if(decoded, [](float sample) { return !std::isfinite(sample); }, 0.0f);
        samples.reserve(std::bit_ceil(total));
        samples.insert(samples.end(), decoded.begin(), decoded.end());
    }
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

base::Result<Clip, ClipError> Clip::decode(base::ByteView file, std::string_view extension) {
    MemoryFile source{TRY(container::find_audio(file, extension))};
    SF_VIRTUAL_IO io{MemoryFile::length, MemoryFile::seek, MemoryFile::read, nullptr, MemoryFile::tell};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> decoder(
        sf_open_virtual(&io, SFM_READ, &info, &source), sf_close);
    if (!decoder) return base::fail(ClipError::Damaged);

    const auto channels = static_cast<std::uint32_t>(info.channels);
    Clip clip{TRY(read_samples(decoder.get(), channels)), static_cast<std::uint32_t>(info.samplerate),
              channels};
    // MP3 has no header to vouch for it, so four bytes that look like a frame are not yet a sound.
    if (clip.samples.empty() && (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG)
        return base::fail(ClipError::Damaged);
    return clip;
}

}  // namespace sound::clip
