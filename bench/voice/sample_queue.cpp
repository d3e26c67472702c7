#include "voice/sample_queue.h"

#include "support/figure.h"

namespace {

const bench::Figure kAllocations("voice: allocations of the devices' threads", bench::at_most(0), [] {
    voice::SampleQueue queue;
    std::array<float, voice::kFrameSamples> block{};
    const std::size_t before = bench::allocations();
    // Far enough to overflow the queue, and then to run it dry.
    for (std::size_t frame = 0; frame < 2 * voice::kMostQueuedFrames; ++frame) queue.record(block);
    for (std::size_t frame = 0; frame < 2 * voice::kMostQueuedFrames; ++frame) queue.play(block);
    return static_cast<double>(bench::allocations() - before);
});

}  // namespace
