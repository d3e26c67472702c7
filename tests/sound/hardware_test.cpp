/*
 * Plays voices through real Speakers, with the audio driver chosen by environment variables, and
 * checks what reaches the device. An AudioDriver must exist before Speakers::open, and
 * play_to_the_end then shares the mixer with the playback side under its mutex.
 */
#include "sound/hardware.h"

#include <gmock/gmock.h>

#include "support/audio.h"

namespace sound::hardware {
namespace {

void play_to_the_end(const mixer::Voice& voice) {
    const Speakers speakers = Speakers::open().value();
    mixer::SharedMixer& shared = *speakers.mixer();
    {
        const std::lock_guard lock(shared.mutex);
        shared.mixer.voices[1] = voice;
    }
    // The lock is taken anew for each poll and not held while sleeping, so playback can go on in
    // between.
    ASSERT_TRUE(support::eventually([&] {
        const std::lock_guard lock(shared.mutex);
        return shared.mixer.playing() == 0;
    }));
}

TEST(Speakers, AToneArrivesAtItsPitchAndLoudness) {
    const support::AudioDriver driver("disk");
    // 6615 samples at 22,050 Hz last 0.3 s. Pitch 1.5 makes that 0.2 s at 660 Hz, and gain 0.5
    // brings the peak to 0.4.
    const auto clip = std::make_shared<clip::Clip>(support::tone(440, 0.8, 22'050, 6615), 22'050, 1);
    play_to_the_end({.clip = clip, .gain = 0.5, .pitch = 1.5});
    const auto played = driver.played();
    EXPECT_NEAR(played.size(), 0.2 * kOutputRate, 2);
    EXPECT_NEAR(support::pitch_of(played, kOutputRate), 660, 1);
    EXPECT_NEAR(support::loudness_of(played), 0.4, 0.005);
}

TEST(Speakers, AMissingDeviceIsAnErrorAndALaterOneStillOpens) {
    {
        const support::AudioDriver driver("absent");
        const auto speakers = Speakers::open();
        ASSERT_FALSE(speakers);
        EXPECT_THAT(speakers.error(), testing::StartsWith("could not open a device: "));
    }
    const support::AudioDriver driver("dummy");
    play_to_the_end({std::make_shared<clip::Clip>(std::vector<float>(100), 8000, 1)});
}

}  // namespace
}  // namespace sound::hardware
