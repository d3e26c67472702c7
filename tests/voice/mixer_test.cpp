/*
 * Checks how the mixer accepts, decodes, scales and adds up the frames of several speakers. `push`
 * queues a frame under a speaker and a counter, and `mix` takes the next one from each speaker who
 * has any. Decoding carries on from frame to frame, so with a steady rise the last sample shows
 * how far a speaker's signal has come.
 */
#include "voice/mixer.h"

#include <cmath>

#include <gtest/gtest.h>

namespace voice::mixer {
namespace {

// At the smallest step, each code 1 raises the signal by 1.
const base::Bytes kRiseBy320(kFrameBytes, 0x11);
const base::Bytes kRiseToTheTop(kFrameBytes, 0x77);

TEST(VoiceMixer, DropsLateFramesOfEachSpeaker) {
    Mixer mixer;
    EXPECT_TRUE(mixer.push(1, 5, kRiseBy320));
    EXPECT_FALSE(mixer.push(1, 5, kRiseBy320));
    EXPECT_TRUE(mixer.push(2, 0, kRiseBy320));
    // A jump ahead is accepted, and after the highest counter the next one wraps to 0.
    EXPECT_TRUE(mixer.push(1, 0xFFFF'FFFF, kRiseBy320));
    EXPECT_TRUE(mixer.push(1, 0, kRiseBy320));
    EXPECT_EQ(mixer.mix().back(), 320 + 320);
    // Drops the two frames that speaker 1 still has queued, along with the counter and signal, so
    // counter 0 starts again at 320.
    mixer.forget(1);
    EXPECT_EQ(mixer.mix(), Frame{});
    EXPECT_TRUE(mixer.push(1, 0, kRiseBy320));
    EXPECT_EQ(mixer.mix().back(), 320);
}

TEST(VoiceMixer, AFullQueueLosesItsOldestFramesButNotItsPlaceInTheSignal) {
    Mixer mixer;
    for (std::uint32_t counter = 0; counter < 12; ++counter) mixer.push(1, counter, kRiseBy320);
    // Frames 1 and 2 are lost, yet the first mix ends at 3 * 320 = 960, so they still moved the
    // signal on.
    for (int frame = 3; frame <= 12; ++frame) EXPECT_EQ(mixer.mix().back(), 320 * frame);
    EXPECT_EQ(mixer.mix(), Frame{});
}

TEST(VoiceMixer, TenSilentMixesStartANewTalk) {
    for (const auto& [silent_mixes, next] : {std::pair{9, 640}, {10, 320}}) {
        Mixer mixer;
        mixer.push(1, 0, kRiseBy320);
        // The first of these mixes plays the frame, and the rest are silent. After nine the signal
        // goes on to 640; after ten it starts over.
        for (int mix = 0; mix <= silent_mixes; ++mix) mixer.mix();
        mixer.push(1, 1, kRiseBy320);
        EXPECT_EQ(mixer.mix().back(), next);
    }
}

TEST(VoiceMixer, ScalesByGainAndVolume) {
    // 320 * 0.5 * 0.25 = 40. A gain of 3 counts as 1 and gives 80, while negative and NaN gains
    // silence the speaker.
    for (const auto& [gain, last] : {std::pair{0.5f, 40}, {3, 80}, {-1, 0}, {NAN, 0}}) {
        Mixer mixer;
        mixer.set_volume(0.25);
        mixer.set_gain(1, gain);
        mixer.push(1, 0, kRiseBy320);
        EXPECT_EQ(mixer.mix().back(), last) << gain;
    }
}

TEST(VoiceMixer, LoudSpeakersSaturate) {
    Mixer mixer;
    for (const std::uint32_t speaker : {1, 2}) mixer.push(speaker, 0, kRiseToTheTop);
    EXPECT_EQ(mixer.mix().back(), 32767);
}

}  // namespace
}  // namespace voice::mixer
