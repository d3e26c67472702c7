#include "sound/hardware.h"

#include <mutex>
#include <span>
#include <utility>

namespace sound::hardware {
namespace {

using platform::audio::Direction;
using platform::audio::Stream;

// About 21 ms: short enough for a click to sound at once, long enough to survive a busy phone.
constexpr std::uint16_t kBlockSamples = 1024;

}  // namespace

base::Result<Speakers> Speakers::open() {
    auto shared = std::make_shared<mixer::SharedMixer>();
    const auto play = [shared](std::span<float> block) {
        const std::lock_guard lock(shared->mutex);
        shared->mixer.mix(block, kOutputRate);
    };
    return Speakers(shared,
                    TRY(Stream::open({Direction::Output, std::nullopt, kOutputRate, kBlockSamples}, play)));
}

Speakers::Speakers(std::shared_ptr<mixer::SharedMixer> mixer, Stream stream)
    : mixer_(std::move(mixer)), stream_(std::move(stream)) {}

}  // namespace sound::hardware
