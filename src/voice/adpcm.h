#pragma once

#include <cstdint>
#include <span>

#include "base/bytes.h"
#include "voice/frame.h"

/// IMA ADPCM without headers, low nibble first.
namespace voice::adpcm {

/// What either end remembers from one frame to the next. Both start from zero.
struct State {
    std::int16_t predictor = 0;
    std::uint8_t step_index = 0;
};

/// Encodes the next frame of a stream.
EncodedFrame encode(State& state, std::span<const std::int16_t, kFrameSamples> samples);

/// Decodes the next frame of a stream. Bytes beyond one frame are ignored, and missing ones leave silence.
Frame decode(State& state, base::ByteView bytes);

}  // namespace voice::adpcm
