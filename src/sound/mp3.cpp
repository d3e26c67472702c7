#include <memory>

#include <mpg123.h>

#include "sound/decoders.h"

namespace sound::clip {
namespace {

using Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

constexpr std::size_t kBlockSamples = 16384;

// Encoders differ by an MP3 frame or two in what they count towards the length that they state.
constexpr std::int64_t kLengthSlack = 2 * 1152;

/// A decoder that holds the file and gives floats at the file's own rate; null when there is none.
Decoder open(base::ByteView file) {
    Decoder decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    constexpr long kFlags = MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2;
    const bool is_open = decoder && mpg123_param(decoder.get(), MPG123_FLAGS, kFlags, 0) == MPG123_OK &&
                         mpg123_param(decoder.get(), MPG123_RESYNC_LIMIT, /*no limit*/ -1, 0) == MPG123_OK &&
                         mpg123_format_none(decoder.get()) == MPG123_OK &&
                         mpg123_format2(decoder.get(), /*any rate*/ 0, MPG123_MONO | MPG123_STEREO,
                                        MPG123_ENC_FLOAT_32) == MPG123_OK &&
                         mpg123_open_feed(decoder.get()) == MPG123_OK &&
                         mpg123_feed(decoder.get(), file.data(), file.size()) == MPG123_OK;
    if (!is_open) decoder.reset();
    return decoder;
}

}  // namespace

Decoded decode_mp3(base::ByteView file) {
    const Decoder decoder = open(file);
    long rate = 0;
    int channels = 0;
    if (!decoder || mpg123_getformat(decoder.get(), &rate, &channels, nullptr) != MPG123_OK) return kDamaged;
    // Only a header can show that a file was cut short. Without one this is no more than 0.
    const std::int64_t stated_frames = mpg123_length(decoder.get());

    Clip clip{{}, static_cast<std::uint32_t>(rate), static_cast<std::uint32_t>(channels)};
    std::vector<float> block(kBlockSamples);
    // A change of format ends the sound too: it is most often a closing tag whose bytes look like a frame.
    for (int status = MPG123_OK; status == MPG123_OK;) {
        std::size_t bytes = 0;
        status = mpg123_read(decoder.get(), block.data(), block.size() * sizeof(float), &bytes);
        if (status == MPG123_ERR) return kDamaged;
        TRY(append_samples(clip, std::span(block).first(bytes / sizeof(float))));
    }
    if (clip.samples.empty() || static_cast<std::int64_t>(clip.frames()) + kLengthSlack < stated_frames)
        return kDamaged;
    return clip;
}

}  // namespace sound::clip
