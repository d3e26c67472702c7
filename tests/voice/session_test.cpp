/*
 * Checks when a session lets microphone frames through, and what the end of a talk does to the
 * encoder and the counter. `capture` answers an encoded frame with its counter during a talk, and
 * nothing otherwise. Loudness starts a talk once the session is unmuted, unless push to talk hands
 * that choice to the key.
 */
#include "voice/session.h"

#include <gtest/gtest.h>

namespace voice::session {
namespace {

std::vector<std::int16_t> level(std::int16_t sample, std::size_t count = kFrameSamples) {
    return std::vector(count, sample);
}

Session unmuted() {
    Session session;
    session.set_muted(false);
    return session;
}

TEST(Session, OpensAtTheLoudnessOfSpeechOnceUnmuted) {
    EXPECT_FALSE(Session().capture(level(9000)));
    EXPECT_FALSE(unmuted().capture(level(899)));
    EXPECT_TRUE(unmuted().capture(level(900)));
    // The magnitude 32768 does not fit in 16 bits, so a loudness measured in that type would go
    // wrong here.
    EXPECT_TRUE(unmuted().capture(level(-32768)));
}

TEST(Session, SendsFifteenQuietFramesAfterTheLastLoudOne) {
    Session session = unmuted();
    std::uint32_t counter = 0;
    // The loud frame after ten quiet ones starts the count again; otherwise the second run would
    // end after five. The sixteenth quiet frame in a row ends the talk.
    for (const int quiet_frames : {10, 15}) {
        EXPECT_EQ(session.capture(level(9000)).value().counter, counter++);
        for (int frame = 0; frame < quiet_frames; ++frame) {
            EXPECT_EQ(session.capture(level(0)).value().counter, counter++);
        }
    }
    EXPECT_TRUE(session.talking());
    EXPECT_FALSE(session.capture(level(0)));
    EXPECT_FALSE(session.talking());
}

TEST(Session, EndingATalkResetsTheEncoderAndKeepsTheCounter) {
    // A frame one sample short, muting, and a change of push to talk each end a talk at once.
    const std::function<void(Session&)> endings[] = {
        [](Session& session) { session.capture(level(9000, 319)); },
        [](Session& session) { session.set_muted(true), session.set_muted(false); },
        [](Session& session) { session.set_push_to_talk(true), session.set_push_to_talk(false); },
    };
    for (const auto& end : endings) {
        Session session = unmuted();
        const EncodedFrame first = session.capture(level(9000)).value().bytes;
        // The same input gives other bytes, because the encoder carries its state on. Getting the
        // first bytes again later therefore shows a reset.
        EXPECT_NE(session.capture(level(9000)).value().bytes, first);
        end(session);
        EXPECT_FALSE(session.talking());
        EXPECT_FALSE(session.capture(level(0)));
        const Captured next = session.capture(level(9000)).value();
        EXPECT_EQ(next.bytes, first);
        // Two frames were sent as 0 and 1, and the quiet one that was refused used up no number.
        EXPECT_EQ(next.counter, 2);
    }
}

TEST(Session, WithPushToTalkOnlyTheKeyCounts) {
    Session session = unmuted();
    session.set_push_to_talk(true);
    EXPECT_FALSE(session.capture(level(9000)));
    session.hold(true);
    EXPECT_TRUE(session.capture(level(0)));
    // Setting the mode it already has must not end the talk.
    session.set_push_to_talk(true);
    EXPECT_TRUE(session.talking());
    session.hold(false);
    // Letting go ends the talk at once, without the fifteen quiet frames.
    EXPECT_FALSE(session.talking());
    EXPECT_FALSE(session.capture(level(9000)));
}

}  // namespace
}  // namespace voice::session
