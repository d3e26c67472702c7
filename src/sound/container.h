#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "base/result.h"
#include "sound/clip.h"

namespace sound::container {

/// The part of `file` to hand to the decoder. The decoder knows dozens of formats and passes over damage;
/// this lets only uncompressed WAV, Ogg Vorbis and MP3 through, and the first two only when they are whole.
base::Result<base::ByteView, clip::ClipError> find_audio(base::ByteView file, std::string_view extension);

/// One page of an Ogg stream.
struct OggPage {
    /// Where a page stores its checksum.
    static constexpr std::size_t kChecksumOffset = 22;

    /// The page that `bytes` start with; none unless it is whole.
    static std::optional<OggPage> first_of(base::ByteView bytes);

    /// The checksum that the page should carry.
    std::uint32_t checksum() const;

    base::ByteView bytes;
    base::ByteView body;
};

}  // namespace sound::container
