#pragma once

#include <span>

#include "sound/clip.h"

/// The formats behind `Clip::decode`, which has told them apart already.
namespace sound::clip {

/// A clip, or why there is none.
using Decoded = base::Result<Clip, ClipError>;

/// The failures that every decoder can return.
inline constexpr auto kDamaged = base::fail(ClipError::Damaged);
inline constexpr auto kUnknownFormat = base::fail(ClipError::UnknownFormat);

/// Decodes uncompressed samples. The file starts with the twelve bytes of a WAV header.
Decoded decode_wav(base::ByteView file);

/// Decodes the first stream of an Ogg file.
Decoded decode_vorbis(base::ByteView file);

/// Decodes the frames of an MP3 file, passing over the tags and whatever else lies around them.
Decoded decode_mp3(base::ByteView file);

/// Adds decoded samples, within the limit. A clip grows as they come: no header is trusted with its size.
base::Result<void, ClipError> append_samples(Clip& clip, std::span<const float> samples);

}  // namespace sound::clip
