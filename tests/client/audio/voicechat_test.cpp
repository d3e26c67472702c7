/*
 * Runs ClientVoice against an in-memory microphone and speaker, with a clock that moves only when
 * a test says so. Each call of serve takes microphone frames, sends packets, plays what is due and
 * carries out what scripts asked of the FlagHost, so a mute or a device choice shows only after
 * the next serve. The host and the chat share one voice state, linked by share. Packets gather in
 * a list that sent() empties, so each check covers the time since the last.
 */
#include "client/audio/voicechat.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/web/flag_host.h"
#include "support/audio.h"
#include "support/script_place.h"

namespace client::voicechat {
namespace {

using namespace std::chrono_literals;
using namespace net::packet::to_server;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;
using testing::VariantWith;

// What the microphone has yet to hear, and the last sample of each frame that the speaker was given.
struct Room {
    int frames = 0;
    std::int16_t level = 0;
    std::vector<std::int16_t> played;
};

// Serves as either end. The fixture makes two of them on one Room, which has to outlive both.
struct RoomDevice : voice::device::Microphone, voice::device::Speaker {
    explicit RoomDevice(Room& around) : room(around) {}

    bool read(voice::Frame& frame) override {
        if (room.frames == 0) return false;
        --room.frames;
        frame.fill(room.level);
        return true;
    }

    // The last sample is kept because the decoder needs part of a frame to climb to a steady
    // level. `samples` must not be empty.
    void write(std::span<const std::int16_t> samples) override { room.played.push_back(samples.back()); }

    Room& room;
};

class VoiceChat : public testing::Test {
protected:
    VoiceChat() {
        // 42 is the local player's id, which the tests pass to the host to reach the microphone.
        chat.share(host.voice());
        chat.connected(42);
        serve();
    }

    // Moves the clock before serving; with no argument the call happens at the same moment as the
    // last.
    std::optional<bool> serve(std::chrono::microseconds later = 0s) { return chat.serve(now += later, send); }
    std::vector<Any> sent() { return std::exchange(packets, {}); }

    void speak(int frames, std::int16_t level) {
        room.frames = frames;
        room.level = level;
    }

    // The level at which a steady 8000 from that player comes out of the speaker.
    int heard_from(std::uint32_t user_id, std::uint8_t gain) {
        // The 20 ms that follow are the length of one frame, so exactly this frame falls due.
        chat.hear(user_id, 0, gain, steady_frame());
        serve(20ms);
        return room.played.back();
    }

    // A new encoder state each time makes every frame decodable without the ones before it.
    static voice::EncodedFrame steady_frame() {
        voice::Frame frame;
        frame.fill(8000);
        voice::adpcm::State encoder;
        return voice::adpcm::encode(encoder, frame);
    }

    const support::AudioDriver driver{"dummy"};
    Room room;
    client::cookies::Jar jar{std::nullopt};
    flaghost::SiteRequests requests{jar};
    flaghost::FlagHost host{std::make_shared<flags::Flags>(), std::make_shared<Book>(), "", requests};
    ClientVoice chat =
        ClientVoice::on(std::make_unique<RoomDevice>(room), std::make_unique<RoomDevice>(room));
    std::vector<Any> packets;
    const Sender send = [this](net::packet::ClientPacket packet) { packets.push_back(packet); };
    ClientVoice::Clock::time_point now;
};

// The microphone starts muted, so the first loud frame is used up unsent. A key press without a
// sender and a repeated press must both leave it muted.
TEST_F(VoiceChat, SendsOnlyLoudSpeechOnceUnmutedAndEightFramesAtOnce) {
    speak(1, 5000);
    serve();
    host.voice_set_mute(42, true);
    chat.microphone_key(/*pressed=*/true, /*repeat=*/false, nullptr);
    chat.microphone_key(/*pressed=*/true, /*repeat=*/true, send);
    serve();
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(host.voice_state(42), 1);

    chat.microphone_key(/*pressed=*/true, /*repeat=*/false, send);
    // 899 is too quiet to be sent even when unmuted, so only the change of mute goes out.
    speak(1, 899);
    serve();
    EXPECT_THAT(sent(), ElementsAre(Any(VoiceMuted{false})));
    EXPECT_EQ(host.voice_state(42), 0);

    // One serve sends at most eight frames and the ninth waits for the next. Its number is 8,
    // since they count from 0 and the quiet frame took none.
    speak(9, 5000);
    EXPECT_EQ(serve(), std::nullopt);
    EXPECT_THAT(sent(), SizeIs(8));
    EXPECT_EQ(serve(), true);
    EXPECT_THAT(sent(), ElementsAre(VariantWith<Voice>(Field(&Voice::frame_number, 8))));
    host.voice_set_mute(42, true);
    EXPECT_EQ(serve(), false);
    EXPECT_THAT(sent(), ElementsAre(Any(VoiceMuted{true})));
}

TEST_F(VoiceChat, PushToTalkUnmutesAndSendsExactlyWhileTheKeyIsHeld) {
    chat.use_push_to_talk(send);
    EXPECT_THAT(sent(), ElementsAre(Any(VoiceMuted{false})));
    for (const bool held : {false, true, false}) {
        chat.microphone_key(held, /*repeat=*/false, send);
        // The level is chosen against the key: silence is sent while it is held, and loud speech
        // is not sent while it is up.
        speak(3, held ? 0 : 5000);
        serve();
        EXPECT_THAT(sent(), SizeIs(held ? 3 : 0));
    }
}

TEST_F(VoiceChat, PlaysFiftyFramesASecondAtAnyFrameRate) {
    for (const int rate : {10, 25, 64, 200}) {
        room.played.clear();
        // At 10 a second each serve has to play five frames of 20 ms, and at 200 a second only
        // every fourth has one due.
        for (int frame = 0; frame < rate; ++frame) serve(1'000'000us / rate);
        EXPECT_THAT(room.played, SizeIs(50)) << rate;
    }
    room.played.clear();
    // After a long stall just eight frames are played and the rest of the 5 s is dropped;
    // otherwise the next serve, 19 ms later, would play more.
    serve(5s);
    serve(19ms);
    EXPECT_THAT(room.played, SizeIs(8));
}

TEST_F(VoiceChat, AMutedPlayerIsNotHeardUntilTheyLeave) {
    // A gain of 51 out of 255 is a fifth, and a fifth of 8000 is 1600.
    EXPECT_NEAR(heard_from(6, 51), 1600, 20);
    chat.hear(7, 0, 255, steady_frame());
    host.voice_set_mute(7, true);
    serve();
    EXPECT_THAT(sent(), ElementsAre(Any(MutePlayer{7, true})));
    EXPECT_EQ(heard_from(7, 255), 0);
    // Forgetting the player also forgets the mute, so 7 is heard again, at half of 8000 because of
    // the volume.
    chat.forget(7);
    chat.set_volume(0.5f);
    EXPECT_NEAR(heard_from(7, 255), 4000, 20);
}

TEST_F(VoiceChat, AUserIdThatNoPacketCanCarryIsNobodysForScripts) {
    // Makes 5 a known player, so that an id cut down to 32 bits would wrongly find them.
    chat.note_state(5, 0, /*talking=*/false);
    const support::ScriptPlace place;
    // A shared_ptr with an empty owner: the runtime can use the host but never deletes it, as it
    // belongs to the fixture.
    place.runtime->set_host({std::shared_ptr<void>(), &host});
    EXPECT_EQ(place.eval(R"(
        for _, id in { 2^32 + 5, 5 - 2^32, -1, 2^32 - 1 } do game:VoiceChatSetMuteState(id, true) end
        -- Nor does the local player's id, 42, reach their muted microphone from afar.
        game:VoiceChatSetMuteState(2^32 + 42, false)
        local far, near = 2^32 + 5, 5
        return `{game:VoiceChatGetState(far).Name} {game:IsVoiceEnabledForUserId(far)} `
            .. game:VoiceChatGetState(near).Name)"),
              "UnknownUser false Available");
    serve();
    // Of the four ids only 2^32 - 1 fits into 32 unsigned bits. Had 2^32 + 5 wrapped round to 5,
    // that player would be muted and not heard below.
    EXPECT_THAT(sent(), ElementsAre(Any(MutePlayer{0xFFFF'FFFF, true})));
    EXPECT_NEAR(heard_from(5, 255), 8000, 40);
}

TEST_F(VoiceChat, ScriptsSeeTheStatesThatTheServerReports) {
    EXPECT_EQ(host.voice_state(7), 2);
    EXPECT_TRUE(chat.note_state(7, 0, /*talking=*/true));
    chat.hear(7, 0, 255, steady_frame());
    // The frame from 7 is already waiting when this state arrives, and it must not be played: the
    // speaker gets one silent frame. The unfamiliar state 9 is passed on to scripts as it came.
    EXPECT_FALSE(chat.note_state(7, 9, /*talking=*/true));
    serve(20ms);
    EXPECT_THAT(room.played, ElementsAre(0));
    EXPECT_EQ(host.voice_state(7), 9);
    EXPECT_TRUE(host.voice_enabled(7));
    chat.forget(7);
    EXPECT_FALSE(host.voice_enabled(7));
}

TEST_F(VoiceChat, ADeviceThatDoesNotOpenLeavesTheOldOne) {
    const std::string chosen = host.voice_device(/*speaker=*/true);
    // The choice is only noted here; the next serve tries to open the device and reports the
    // failure.
    host.voice_pick_device(/*speaker=*/true, "nowhere");
    testing::internal::CaptureStderr();
    serve(20ms);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::StartsWith("speaker: "));
    EXPECT_EQ(host.voice_device(/*speaker=*/true), chosen);

    host.voice_pick_device(/*speaker=*/true, host.voice_devices(/*speaker=*/true).at(0));
    serve(20ms);
    // The one frame was played after the failed choice, which shows that the old speaker was still
    // in use. The second went to the newly opened device, so the Room did not get it.
    EXPECT_THAT(room.played, SizeIs(1));
}

TEST_F(VoiceChat, IsLiveOnlyWithBothDevices) {
    EXPECT_TRUE(ClientVoice::open().live());
    // From here on no device can be opened, unlike under the fixture's dummy driver.
    const support::AudioDriver none("absent");
    chat = ClientVoice::open();
    // The new ClientVoice has to be linked to the host again before the host can report its state.
    chat.share(host.voice());
    EXPECT_THAT(chat.status(), testing::StartsWith("could not open a device"));
    EXPECT_FALSE(host.voice_enabled(0));
    EXPECT_EQ(host.voice_state(0), 3);
    // Serving without devices has to do nothing and return.
    serve(20ms);
}

}  // namespace
}  // namespace client::voicechat
