/*
 * Takes sound through the voice devices of a chosen audio driver, and checks the sample queue by
 * itself. In the first test a tone goes from the microphone through a session, which encodes it,
 * and a mixer, which decodes it, to the speaker. The device tests create their driver object
 * before they ask for names or open anything, and keep it until they end.
 */
#include "voice/hardware.h"

#include <gmock/gmock.h>

#include "support/audio.h"
#include "voice/mixer.h"
#include "voice/session.h"

namespace voice::hardware {
namespace {

TEST(VoiceDevices, ASpokenToneArrivesAtItsPitchAndLoudness) {
    const support::AudioDriver driver("disk");
    // The microphone hears far more than is used, so that a test that is held up still finds the tone.
    driver.feed_microphone(support::tone(500, 0.5, kSampleRate, 30 * kSampleRate));
    Input microphone = Input::open().value();
    session::Session session;
    // A new session is muted and would capture nothing.
    session.set_muted(false);
    mixer::Mixer mixer;
    mixer.set_gain(7, 0.5);

    std::vector<std::int16_t> heard;
    // Stops at what a queue may hold, because the speaker gets everything in one write and a full
    // queue drops its oldest frames.
    while (heard.size() < kMostQueuedFrames * kFrameSamples) {
        Frame frame;
        ASSERT_TRUE(support::eventually([&] { return microphone.read(frame); }));
        const session::Captured sent = session.capture(frame).value();
        ASSERT_TRUE(mixer.push(7, sent.counter, sent.bytes));
        std::ranges::copy(mixer.mix(), std::back_inserter(heard));
    }

    Output speaker = Output::open().value();
    speaker.write(heard);
    ASSERT_TRUE(support::eventually([&] { return driver.played().size() > heard.size() - 10; }));
    EXPECT_NEAR(support::pitch_of(driver.played(), kSampleRate), 500, 2);
    // The tone's 0.5 times the speaker's gain of 0.5.
    EXPECT_NEAR(support::loudness_of(driver.played()), 0.25, 0.005);
}

TEST(VoiceDevices, OpenByTheirListedNamesOnly) {
    const support::AudioDriver driver("dummy");
    EXPECT_THAT(input_names(), testing::Contains(default_input_name().value()));
    EXPECT_THAT(output_names(), testing::Contains(default_output_name().value()));
    EXPECT_TRUE(Input::open_named(default_input_name().value()));
    EXPECT_TRUE(Output::open_named(default_output_name().value()));
    // The name exists, but among the outputs, so an input must not open by it.
    EXPECT_FALSE(Input::open_named(default_output_name().value()));
}

TEST(VoiceDevices, ANameIsNeverTakenForAFile) {
    const support::AudioDriver driver("disk");
    const support::TempFolder folder;
    // With the disk driver a name could end up as the path of a file to write, so the folder must
    // still be empty afterwards.
    EXPECT_FALSE(Output::open_named((folder / "victim").string()));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(VoiceDevices, AMachineWithoutSoundGivesErrors) {
    const support::AudioDriver driver("absent");
    EXPECT_THAT(input_names(), testing::IsEmpty());
    EXPECT_FALSE(default_output_name());
    EXPECT_FALSE(Input::open());
    EXPECT_FALSE(Output::open());
}

TEST(SampleQueue, KeepsTheLatestTenFramesAndHandsOutWholeOnes) {
    SampleQueue queue;
    // Frame n holds samples of n / 32768, which read back as the integer n. Of the twelve, 1 and 2
    // are pushed out, and 3 to 12 remain.
    for (int frame = 1; frame <= 12; ++frame) queue.record(std::vector(kFrameSamples, frame / 32768.0f));
    Frame frame;
    for (int expected = 3; expected <= 12; ++expected) {
        ASSERT_TRUE(queue.read(frame));
        EXPECT_THAT(frame, testing::Each(expected));
    }
    // One sample short of a frame, so there is nothing to read yet.
    queue.record(std::vector(kFrameSamples - 1, 1.0f));
    EXPECT_FALSE(queue.read(frame));
}

TEST(SampleQueue, PlaysSilenceOnceItRunsDry) {
    SampleQueue queue;
    queue.write(std::vector<std::int16_t>{16384, -32768});
    // Filled with 9, so that the zeros at the end must have been written by `play`.
    std::vector<float> block(4, 9);
    queue.play(block);
    // Samples are divided by 32768: 16384 becomes 0.5 and -32768 becomes -1.
    EXPECT_THAT(block, testing::ElementsAre(0.5, -1, 0, 0));
}

}  // namespace
}  // namespace voice::hardware
