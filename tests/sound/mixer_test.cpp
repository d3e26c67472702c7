/*
 * Checks the mixer's arithmetic without a device, by mixing short clips into six output samples
 * and comparing them with values worked out by hand. Each table case gets a fresh Mixer with one
 * voice, and its cursor and finished flag are checked after play, since they carry the voice from
 * one block to the next.
 */
#include "sound/mixer.h"

#include <cmath>

#include <gmock/gmock.h>

namespace sound::mixer {
namespace {

using Samples = std::vector<float>;

constexpr std::uint32_t kRate = 8000;

std::shared_ptr<const clip::Clip> clip_of(Samples samples, std::uint32_t rate = kRate,
                                          std::uint32_t channels = 1) {
    return std::make_shared<clip::Clip>(std::move(samples), rate, channels);
}

/// Six samples, in two blocks so that the seam between blocks is heard too.
Samples play(Mixer& mixer) {
    // Starts from nines, so a mixer that adds to the buffer or leaves part of it unwritten is
    // caught.
    Samples out(6, 9);
    mixer.mix(std::span(out).first(3), kRate);
    mixer.mix(std::span(out).last(3), kRate);
    return out;
}

TEST(SoundMixer, StepsByRateAndPitchAndSurvivesAnyValue) {
    const Samples ramp = {0.25, 0.5, 0.75, 1}, silence(6);
    const auto clip = clip_of(ramp);
    const struct {
        const char* name;
        Voice voice;
        Samples out;
        double cursor;
        bool finished;
    } cases[] = {
        {"once", {clip}, {0.25, 0.5, 0.75, 1, 0, 0}, 4, true},
        {"looped", {.clip = clip, .looped = true}, {0.25, 0.5, 0.75, 1, 0.25, 0.5}, 2, false},
        {"half the rate", {clip_of(ramp, kRate / 2)}, {0.25, 0.375, 0.5, 0.625, 0.75, 0.875}, 3, false},
        {"twice the pitch", {.clip = clip, .pitch = 2}, {0.25, 0.75, 0, 0, 0, 0}, 4, true},
        {"across the seam", {clip, 3, 1, 0.5, true}, {1, 0.625, 0.25, 0.375, 0.5, 0.625}, 2, false},
        {"laps in a step", {clip, 0, 1, 4001, true}, {0.25, 0.5, 0.75, 1, 0.25, 0.5}, 2, false},
        {"stereo", {clip_of(ramp, kRate, 2)}, {0.375, 0.875, 0, 0, 0, 0}, 2, true},
        {"three channels", {clip_of(ramp, kRate, 3)}, {0.5, 0, 0, 0, 0, 0}, 1, true},
        {"too loud", {.clip = clip, .gain = -2}, {-0.5, -1, -1, -1, 0, 0}, 4, true},
        {"gain NaN", {.clip = clip, .gain = NAN}, silence, 4, true},
        {"gain infinite", {.clip = clip, .gain = INFINITY}, silence, 4, true},
        {"pitch NaN", {.clip = clip, .pitch = NAN}, silence, 0, false},
        {"pitch infinite", {.clip = clip, .pitch = INFINITY}, silence, 0, false},
        {"pitch negative", {.clip = clip, .pitch = -1}, silence, 0, false},
        {"pitch huge", {clip, 0, 1, 3e38f, true}, Samples(6, 0.25), 0, false},
        {"no frames", {.clip = clip_of({}), .looped = true}, silence, 0, true},
        {"no channels", {.clip = clip_of(ramp, kRate, 0), .looped = true}, silence, 0, true},
        {"no rate", {.clip = clip_of(ramp, 0), .looped = true}, silence, 0, true},
    };
    for (const auto& [name, voice, out, cursor, finished] : cases) {
        SCOPED_TRACE(name);
        Mixer mixer{{{1, voice}}};
        EXPECT_THAT(play(mixer), testing::Pointwise(testing::FloatEq(), out));
        EXPECT_EQ(mixer.voices[1].cursor, cursor);
        EXPECT_EQ(mixer.voices[1].finished, finished);
    }
}

TEST(SoundMixer, SumsVoicesUnderTheMasterVolume) {
    Mixer mixer{.volume = 0.5};
    mixer.voices[1] = {.clip = clip_of({1, -1}), .gain = 0.5};
    mixer.voices[2] = {.clip = clip_of({0.5}), .looped = true};
    EXPECT_EQ(mixer.playing(), 2);
    // The first sample is (1 * 0.5 + 0.5) * 0.5 = 0.5 and the second (-0.5 + 0.5) * 0.5 = 0; after
    // that only the loop sounds, at 0.25.
    EXPECT_EQ(play(mixer), (Samples{0.5, 0, 0.25, 0.25, 0.25, 0.25}));
    EXPECT_EQ(mixer.playing(), 1);
}

}  // namespace
}  // namespace sound::mixer
