#pragma once

#include <cstdint>
#include <span>

#include "voice/frame.h"

namespace voice::device {

/// Where speech comes from.
class Microphone {
public:
    virtual ~Microphone() = default;

    /// Takes the oldest frame that was heard. False, with `frame` untouched, while less than a frame waits.
    virtual bool read(Frame& frame) = 0;
};

/// Where speech goes.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// Plays `samples` after those written before.
    virtual void write(std::span<const std::int16_t> samples) = 0;
};

}  // namespace voice::device
