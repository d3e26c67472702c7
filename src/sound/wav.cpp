/*
 * Decodes an uncompressed WAV file in memory with libsndfile. whole_wav checks the chunks and cuts
 * the file after its samples, and MemoryFile serves the result to the library through callbacks.
 * decode_wav then pulls blocks of floats and appends them to the clip until none are left.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include <sndfile.h>

#include "base/byte_reader.h"
#include "sound/decoders.h"

namespace sound::clip {
namespace {

using base::ByteView;

constexpr std::size_t kBlockSamples = 16384;

/// Bytes in memory, seen by libsndfile as a file.
struct MemoryFile {
    base::ByteView bytes;
    // Stays between 0 and the length, which seek and read both keep to and read relies on for its
    // count.
    sf_count_t position = 0;

    static MemoryFile& of(void* file) { return *static_cast<MemoryFile*>(file); }
    static sf_count_t length(void* file) { return std::ssize(of(file).bytes); }
    static sf_count_t tell(void* file) { return of(file).position; }

    static sf_count_t seek(sf_count_t offset, int whence, void* file) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(file) : length(file);
        // A move past either end stops there: in 100 bytes, going back 50 from position 30 lands
        // on 0, and 10 past the end lands on 100.
        return of(file).position = origin + std::clamp(offset, -origin, length(file) - origin);
    }

    static sf_count_t read(void* out, sf_count_t wanted, void* file) {
        // Near the end a read comes up short: at position 90 of 100, asking for 20 gives 10, and
        // the next read gives 0.
        const sf_count_t count = std::clamp(wanted, sf_count_t{0}, length(file) - tell(file));
        std::memcpy(out, of(file).bytes.data() + tell(file), static_cast<std::size_t>(count));
        of(file).position += count;
        return count;
    }
};

bool is_uncompressed(ByteView wav_format) {
    constexpr std::uint16_t kInteger = 1, kFloat = 3, kALaw = 6, kMuLaw = 7, kExtensible = 0xFFFE;
    constexpr std::size_t kBytesBeforeSubformat = 22;
    base::ByteReader reader(wav_format);
    auto tag = reader.read<std::uint16_t>();
    if (tag == kExtensible && reader.take(kBytesBeforeSubformat)) tag = reader.read<std::uint16_t>();
    return tag == kInteger || tag == kFloat || tag == kALaw || tag == kMuLaw;
}

/// The file up to the end of its samples. libsndfile would forgive one that was cut short.
base::Result<ByteView, ClipError> whole_wav(ByteView file) {
    constexpr std::size_t kHeaderBytes = 12;
    // A recorder that cannot go back to fill in the length leaves one of about 2 or 4 GiB.
    constexpr std::uint32_t kUnknownLength = 0x7FFF'0000;
    // Needs the twelve header bytes to be there, which decode_by_content has checked.
    base::ByteReader reader(file.subspan(kHeaderBytes));
    for (;;) {
        const std::string_view name = base::as_text(TRY_OR(kDamaged, reader.take(4)));
        const std::uint32_t length = TRY_OR(kDamaged, reader.read<std::uint32_t>());
        if (name == "data" && length >= kUnknownLength) return file;
        const ByteView chunk = TRY_OR(kDamaged, reader.take(length));
        if (name == "data") return file.first(file.size() - reader.remaining());
        if (name == "fmt " && !is_uncompressed(chunk)) return kUnknownFormat;
        reader.take(length % 2);
    }
}

}  // namespace

Decoded decode_wav(ByteView file) {
    MemoryFile source{TRY(whole_wav(file))};
    // The order is fixed by the library: length, seek, read, write, tell. Write may be null
    // because the file is opened for reading.
    SF_VIRTUAL_IO io{MemoryFile::length, MemoryFile::seek, MemoryFile::read, nullptr, MemoryFile::tell};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> decoder(
        sf_open_virtual(&io, SFM_READ, &info, &source), sf_close);
    if (!decoder) return kDamaged;

    Clip clip{{}, static_cast<std::uint32_t>(info.samplerate), static_cast<std::uint32_t>(info.channels)};
    // The library takes only whole frames, so the block is cut to a multiple of the channels: 6 of
    // them make it 16,380.
    std::vector<float> block(kBlockSamples - kBlockSamples % clip.channels);
    for (;;) {
        const sf_count_t count = sf_read_float(decoder.get(), block.data(), std::ssize(block));
        // Asked before the count, since a failed read can also return 0 and would pass for the end
        // of the sound.
        if (sf_error(decoder.get()) != SF_ERR_NO_ERROR) return kDamaged;
        if (count <= 0) return clip;
        TRY(append_samples(clip, std::span(block).first(static_cast<std::size_t>(count))));
    }
}

}  // namespace sound::clip
