/*
 * Measures the mixer on 64 voices in two ways: how much faster than real time it mixes, and
 * whether mixing allocates. Each figure builds a mixer of its own before it starts to time or
 * count.
 */
#include "sound/mixer.h"

#include "sound/hardware.h"
#include "support/audio.h"
#include "support/figure.h"

namespace {

using sound::hardware::kOutputRate;

/// 64 looping voices, mono and stereo, each with a clip and a pitch of its own.
sound::mixer::Mixer busy_mixer() {
    sound::mixer::Mixer mixer;
    for (std::uint32_t id = 0; id < 64; ++id) {
        const std::uint32_t channels = 1 + id % 2;
        auto samples = support::tone(200 + id, 0.5, 44'100, 44'100 * channels);
        mixer.voices[id] = {.clip = std::make_shared<sound::clip::Clip>(std::move(samples), 44'100, channels),
                            .gain = 0.02f,
                            .pitch = 0.7f + 0.01f * id,
                            .looped = true};
    }
    return mixer;
}

void mix_one_second(sound::mixer::Mixer& mixer) {
    std::array<float, 1000> block;
    // A rate that is no multiple of 1000 is rounded up to a whole block.
    for (std::size_t done = 0; done < kOutputRate; done += block.size()) {
        mixer.mix(block, kOutputRate);
        benchmark::DoNotOptimize(block);
    }
}

const bench::Figure kSpeed("sound: real time over the time to mix 64 voices", bench::at_least(100), [] {
    auto mixer = busy_mixer();
    // The numerator is a constant second, so a fastest mix of 0.01 s gives 1 / 0.01 = 100.
    return bench::trial_ratio([] { return 1.0; },
                              [&] { return bench::seconds([&] { mix_one_second(mixer); }); });
});

const bench::Figure kAllocations("sound: allocations of the device's thread", bench::at_most(0), [] {
    auto mixer = busy_mixer();
    // Without looping, voice 63 can reach the end of its clip, which it plays at pitch 0.7 + 0.63
    // = 1.33.
    mixer.voices[63].looped = false;
    const std::size_t before = bench::allocations();
    mix_one_second(mixer);
    return static_cast<double>(bench::allocations() - before);
});

}  // namespace
