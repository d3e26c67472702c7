/*
 * Decodes the first stream of an Ogg Vorbis file in memory, in two passes. whole_stream first
 * walks the pages with libogg and cuts the file after the last one. vorbisfile then reads the
 * checked bytes through read_bytes, and its separate channels are interleaved block by block into
 * the clip.
 */
#include <algorithm>
#include <memory>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "sound/decoders.h"

namespace sound::clip {
namespace {

using base::ByteView;

constexpr int kBlockFrames = 1024;

/// The file up to its first stream's last page. The decoder would pass over a broken page in silence.
base::Result<ByteView, ClipError> whole_stream(ByteView file) {
    ogg_sync_state pages;
    ogg_sync_init(&pages);
    const std::unique_ptr<ogg_sync_state, decltype(&ogg_sync_clear)> owner(&pages, ogg_sync_clear);
    // libogg wants the room requested, then filled, then reported as written. A null buffer means
    // that there was no memory for a copy of the file.
    char* const buffer = ogg_sync_buffer(&pages, std::ssize(file));
    if (buffer == nullptr) return base::fail(ClipError::TooLarge);
    std::ranges::copy(base::as_text(file), buffer);
    ogg_sync_wrote(&pages, std::ssize(file));

    std::size_t end = 0;
    while (end < file.size()) {
        ogg_page page;
        const long size = ogg_sync_pageseek(&pages, &page);
        // The whole file is already in, so 0, a call for more data, means a page cut short. A
        // negative size means bytes skipped to find a page, as after a wrong checksum.
        if (size <= 0) return kDamaged;
        end += static_cast<std::size_t>(size);
        if (ogg_page_eos(&page)) break;
    }
    return file.first(end);
}

// Works as fread does, counting whole items: with 10 bytes left and items of 4, asking for 5 gives
// 2 and leaves 2 bytes. The view at `source` shrinks to what is unread.
std::size_t read_bytes(void* out, std::size_t item_size, std::size_t wanted, void* source) {
    ByteView& rest = *static_cast<ByteView*>(source);
    const std::size_t count = std::min(wanted, rest.size() / item_size);
    std::copy_n(rest.begin(), count * item_size, static_cast<std::uint8_t*>(out));
    rest = rest.subspan(count * item_size);
    return count;
}

void interleave(std::span<float* const> channels, std::size_t frames, std::vector<float>& out) {
    out.resize(frames * channels.size());
    for (std::size_t channel = 0; channel < channels.size(); ++channel) {
        for (std::size_t frame = 0; frame < frames; ++frame)
            out[frame * channels.size() + channel] = channels[channel][frame];
    }
}

}  // namespace

Decoded decode_vorbis(ByteView file) {
    ByteView rest = TRY(whole_stream(file));
    OggVorbis_File decoder;
    // With no seek function, vorbisfile reads straight through once. It keeps the pointer to
    // `rest`, which therefore has to outlive the decoder.
    const int opened = ov_open_callbacks(&rest, &decoder, nullptr, 0, {.read_func = read_bytes});
    if (opened != 0) return opened == OV_ENOTVORBIS ? kUnknownFormat : kDamaged;
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> owner(&decoder, ov_clear);

    const vorbis_info* const info = ov_info(&decoder, -1);
    Clip clip{{}, static_cast<std::uint32_t>(info->rate), static_cast<std::uint32_t>(info->channels)};
    std::vector<float> block;
    for (;;) {
        float** channels = nullptr;
        int stream = 0;
        const long frames = ov_read_float(&decoder, &channels, kBlockFrames, &stream);
        if (frames == 0) return clip;
        // A stream that begins before the first has ended may have fewer channels.
        if (frames < 0 || stream != 0) return kDamaged;
        interleave({channels, clip.channels}, static_cast<std::size_t>(frames), block);
        TRY(append_samples(clip, block));
    }
}

}  // namespace sound::clip
