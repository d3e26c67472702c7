/*
 * Finds the stretch of a sound file that holds the audio, without decoding it. find_audio chooses
 * a format by the leading bytes, and by the extension when those settle nothing. A WAV is then
 * walked chunk by chunk and an Ogg file page by page, while an MP3 loses its tags and whatever
 * precedes its first frame. The result is a view into the caller's bytes, so it lasts no longer
 * than they do.
 */
#include "sound/container.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "base/byte_reader.h"
#include "base/text.h"

namespace sound::container {
namespace {

using base::ByteView;
using clip::ClipError;
using Found = base::Result<ByteView, ClipError>;

constexpr auto kDamaged = base::fail(ClipError::Damaged);
constexpr auto kUnknownFormat = base::fail(ClipError::UnknownFormat);

// The offset is tested first because taking a subspan past the end is undefined. A mark longer
// than what is left just does not match.
bool has_at(ByteView bytes, std::size_t offset, std::string_view mark) {
    return offset <= bytes.size() && base::as_text(bytes.subspan(offset)).starts_with(mark);
}

bool is_uncompressed(ByteView wav_format) {
    constexpr std::uint16_t kInteger = 1, kFloat = 3, kALaw = 6, kMuLaw = 7, kExtensible = 0xFFFE;
    constexpr std::size_t kBytesBeforeSubformat = 22;
    base::ByteReader reader(wav_format);
    auto tag = reader.read<std::uint16_t>();
    // The extensible tag says that the real one opens the subformat, at byte 24: 2 for this tag
    // and 22 more. In a chunk too short for that, the tag stays extensible or becomes empty, and
    // the chunk is refused.
    if (tag == kExtensible && reader.take(kBytesBeforeSubformat)) tag = reader.read<std::uint16_t>();
    return tag == kInteger || tag == kFloat || tag == kALaw || tag == kMuLaw;
}

Found find_wav(ByteView file) {
    constexpr std::size_t kHeaderBytes = 12;
    // A recorder that cannot go back to fill in the length leaves one of about 2 or 4 GiB.
    constexpr std::uint32_t kUnknownLength = 0x7FFF'0000;
    base::ByteReader reader(file.subspan(kHeaderBytes));
    for (;;) {
        const std::string_view name = base::as_text(TRY_OR(kDamaged, reader.take(4)));
        const std::uint32_t length = TRY_OR(kDamaged, reader.read<std::uint32_t>());
        if (name == "data" && length >= kUnknownLength) return file;
        const ByteView chunk = TRY_OR(kDamaged, reader.take(length));
        // What follows the samples is cut off: if they end at byte 1044 of 1100, 56 bytes remain
        // and the first 1044 are returned.
        if (name == "data") return file.first(file.size() - reader.remaining());
        if (name == "fmt " && !is_uncompressed(chunk)) return kUnknownFormat;
        // Chunks are padded to an even length, which the stated length leaves out. Without this
        // step, the name after a chunk of 5 bytes would be read one byte early.
        reader.take(length % 2);
    }
}

// The effect of each byte value on the checksum, so that checksum() can go by bytes instead of
// bits. For byte 1, seven shifts bring its bit to the top and the eighth drops it, leaving
// 0x04C11DB7.
constexpr auto kOggChecksums = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t sum = byte << 24;
        for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ (sum >> 31 ? 0x04C11DB7 : 0);
        table[byte] = sum;
    }
    return table;
}();

Found find_vorbis(ByteView file) {
    constexpr std::size_t kFlagsOffset = 5;
    constexpr std::uint8_t kLastPage = 4;
    std::size_t end = 0;
    while (end < file.size()) {
        const OggPage page = TRY_OR(kDamaged, OggPage::first_of(file.subspan(end)));
        if (base::load<std::uint32_t>(&page.bytes[OggPage::kChecksumOffset]) != page.checksum())
            return kDamaged;
        // The first packet tells the codec, so this is asked of the first page alone. Ogg files
        // with another codec, such as Opus, end here as an unknown format, not as damaged.
        if (end == 0 && !has_at(page.body, 0, "\x01vorbis")) return kUnknownFormat;
        end += page.bytes.size();
        if (page.bytes[kFlagsOffset] & kLastPage) break;
    }
    return file.first(end);
}

/// Whether `bytes` start with the sync bits and a version, layer, bit rate and sample rate that exist.
bool starts_with_mp3_frame(ByteView bytes) {
    return bytes.size() >= 4 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0 && (bytes[1] & 0x18) != 0x08 &&
           (bytes[1] & 0x06) != 0 && (bytes[2] & 0xF0) != 0xF0 && (bytes[2] & 0x0C) != 0x0C;
}

/// What follows the ID3 tags, which may hold anything, bytes that look like frames included.
Found skip_tags(ByteView file) {
    constexpr std::size_t kHeaderBytes = 10;
    base::ByteReader reader(file);
    while (has_at(reader.rest(), 0, "ID3")) {
        std::uint32_t length = 0;
        for (const std::uint8_t digit : TRY_OR(kDamaged, reader.take(kHeaderBytes)).last<4>()) {
            // Each byte of the length carries seven bits: 0, 0, 2, 1 gives 2 * 128 + 1 = 257. Four
            // of them make 28 bits, which cannot overflow.
            length = length << 7 | (digit & 0x7F);
        }
        if (!reader.take(length)) return kDamaged;
    }
    return reader.rest();
}

Found find_mp3(ByteView file) {
    ByteView rest = TRY(skip_tags(file));
    while (!rest.empty() && !starts_with_mp3_frame(rest)) rest = rest.subspan(1);
    if (rest.empty()) return kDamaged;
    return rest;
}

bool names_mp3(std::string_view extension) {
    return base::equal_ignoring_case(extension, "mp3") || base::equal_ignoring_case(extension, ".mp3");
}

}  // namespace

std::optional<OggPage> OggPage::first_of(ByteView bytes) {
    constexpr std::size_t kHeaderBytes = 27;
    if (!has_at(bytes, 0, "OggS")) return std::nullopt;
    base::ByteReader reader(bytes);
    const ByteView header = TRY_OR(std::nullopt, reader.take(kHeaderBytes));
    const ByteView segments = TRY_OR(std::nullopt, reader.take(header.back()));
    // The header's last byte counts the segments, and the body is as long as their sizes together:
    // 255, 255 and 10 make 520 bytes.
    const ByteView body =
        TRY_OR(std::nullopt, reader.take(std::accumulate(segments.begin(), segments.end(), 0u)));
    return OggPage{bytes.first(bytes.size() - reader.remaining()), body};
}

std::uint32_t OggPage::checksum() const {
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // The sum is taken as if its own four bytes were 0, since it cannot cover itself.
        const bool is_checksum = at >= kChecksumOffset && at < kChecksumOffset + sizeof(sum);
        sum = (sum << 8) ^ kOggChecksums[(sum >> 24) ^ (is_checksum ? 0 : bytes[at])];
    }
    return sum;
}

// The two marks together prove the twelve bytes that find_wav skips without asking.
Found find_audio(ByteView file, std::string_view extension) {
    if (has_at(file, 0, "RIFF") && has_at(file, 8, "WAVE")) return find_wav(file);
    if (has_at(file, 0, "OggS")) return find_vorbis(file);
    if (has_at(file, 0, "ID3") || starts_with_mp3_frame(file) || names_mp3(extension)) return find_mp3(file);
    return kUnknownFormat;
}

}  // namespace sound::container
