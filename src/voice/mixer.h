#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "base/bytes.h"
#include "voice/adpcm.h"
#include "voice/frame.h"

namespace voice::mixer {

/// Queues the other players' frames as they arrive and plays them together, one frame of each at a time.
class Mixer {
public:
    /// Queues a speaker's encoded frame, dropping the oldest of a full queue. False when it comes too late.
    bool push(std::uint32_t speaker, std::uint32_t counter, base::ByteView bytes);

    /// The next frame of every speaker, summed. A speaker with nothing queued is silent.
    Frame mix();

    /// Sets how loud a speaker is, cut to 0..1. A new speaker has gain 1.
    void set_gain(std::uint32_t speaker, float gain);

    /// Sets how loud the whole mix is, cut to 0..1. It is 1 at first.
    void set_volume(float volume);

    /// Drops all that is known of a speaker.
    void forget(std::uint32_t speaker);

private:
    struct Stream {
        std::deque<Frame> queue;
        adpcm::State decoder;
        std::uint32_t next_counter = 0;
        int silent_mixes = 0;
        float gain = 1;
    };

    std::map<std::uint32_t, Stream> streams_;
    float volume_ = 1;
};

}  // namespace voice::mixer
