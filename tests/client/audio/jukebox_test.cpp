/*
 * Plays Sound instances from a small tree through a Jukebox and checks gain, TimePosition and the
 * voices left in its mixer. follow brings the voices in line with the tree and writes positions
 * and endings back to it. The quiet jukebox is given no device time: a test mixes samples itself,
 * so a sound advances by exactly what was asked for and positions can be compared for equality.
 * Only the last test opens a device and has to wait for it.
 */
#include "client/audio/jukebox.h"

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "support/audio.h"
#include "support/gui_tree.h"

namespace client::jukebox {
namespace {

using namespace std::string_view_literals;

constexpr std::uint32_t kRate = 8000;

// One second of 8-bit mono at half of full scale.
base::Bytes steady_second() {
    // The `sv` suffix keeps the zero bytes; as a plain C string the header would end at the first
    // of them.
    base::Bytes file = base::to_bytes(
        "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0"
        "data\x40\x1f\0\0"sv);
    // Unsigned 8-bit samples have their middle at 128, so 192 is 64 / 128 = 0.5.
    file.insert(file.end(), kRate, 192);
    return file;
}

class Sounds : public testing::Test {
protected:
    Sounds() {
        EXPECT_TRUE(base::write_file(content / "hum.wav", steady_second()));
        EXPECT_TRUE(base::write_file(content / "bad.wav", base::as_bytes("noise")));
    }

    dod::Id add_sound(std::optional<dod::Id> parent, const char* id = "zavaveza://hum.wav") {
        return tree.add("Sound", parent, {{"SoundId", id}, {"IsPlaying", true}, {"Playing", true}});
    }

    void follow(world::math::Vec3 listener = {}) { jukebox.follow(tree.dom, resolver, listener, 0.8f); }
    auto& voices() { return jukebox.mixer().mixer.voices; }

    // Plays that long as a device would, runs a pass, and answers the sound's TimePosition.
    double play(dod::Id sound, float seconds) {
        // Zero seconds gives an empty buffer, which leaves just the pass of follow.
        std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
        // Mixing comes first because follow is what copies the new position into the tree. A
        // property set just before play therefore reaches the voice only after this mix.
        jukebox.mixer().mixer.mix(out, kRate);
        follow();
        return tree.dom.get(sound).number("TimePosition"_name).value();
    }

    support::TempFolder content;
    // Built from the folder's path, so `content` has to be declared above it.
    const render::content::Resolver resolver{std::nullopt, content.path()};
    support::GuiTree tree;
    Jukebox jukebox = Jukebox::quiet();
};

TEST_F(Sounds, FadeWithTheDistanceToTheirPart) {
    // Part and listener share the height 5, so the listener's X is the whole distance.
    const dod::Id sound =
        add_sound(tree.add("Part", std::nullopt, {{"CFrame", dod::types::CFrame{{0, 5, 0}}}}));
    // The blanks around the id are ignored, and the sound ends up sharing the other one's clip.
    // With no part as parent it keeps its gain at any distance.
    const dod::Id everywhere = add_sound(std::nullopt, " zavaveza://hum.wav\n");
    const struct {
        float distance;
        int max_distance;
        // The gains fit 0.5 times 10 / distance, never above 0.5, with the distance capped at
        // MaxDistance: 25 gives 0.2, 200 is capped at 100 and gives 0.05, and 20 is capped at 5,
        // which is near enough for the full 0.5.
        float gain;
    } cases[] = {{3, 100, 0.5f}, {25, 100, 0.2f}, {200, 100, 0.05f}, {20, 5, 0.5f}};
    for (const auto& [distance, max_distance, gain] : cases) {
        tree.set(sound, {{"MaxDistance", max_distance}});
        follow({distance, 5, 0});
        EXPECT_FLOAT_EQ(voices().at(sound).gain, gain) << distance;
        EXPECT_EQ(voices().at(everywhere).gain, 0.5f);
    }
    EXPECT_EQ(voices().at(sound).clip, voices().at(everywhere).clip);
    tree.dom.destroy(sound);
    follow();
    EXPECT_EQ(jukebox.playing(), 1);
}

TEST_F(Sounds, PauseResumeSeekAndEndThroughTimePosition) {
    const dod::Id sound = add_sound(std::nullopt);
    follow();
    EXPECT_EQ(play(sound, 0.25f), 0.25);

    // Pausing drops the voice, but the position stays in the tree, so the sound resumes at 0.25
    // and reaches 0.5.
    tree.set(sound, {{"IsPlaying", false}});
    follow();
    EXPECT_EQ(jukebox.playing(), 0);
    tree.set(sound, {{"IsPlaying", true}});
    follow();
    EXPECT_EQ(play(sound, 0.25f), 0.5);

    // The clip lasts one second, so 1 is already outside, as are NaN and infinity; each of them
    // means the start. The two seconds are mixed before follow sees the seek, so the voice has run
    // out by then. The seek has to win over that end, and the sound plays on from 0 to 0.125.
    for (const float outside : {0.0f, -1.0f, 1.0f, NAN, INFINITY}) {
        tree.set(sound, {{"TimePosition", outside}});
        EXPECT_EQ(play(sound, 2), 0) << outside;
        EXPECT_EQ(play(sound, 0.125f), 0.125);
    }

    tree.set(sound, {{"Looped", true}, {"Pitch", 2}});
    // Passes Looped and Pitch to the voice before the next mix. At double pitch half a second
    // covers a whole one, so 0.125 wraps round to 0.125.
    follow();
    EXPECT_EQ(play(sound, 0.5f), 0.125);
    tree.set(sound, {{"Looped", false}});
    follow();
    EXPECT_EQ(play(sound, 0.5f), 1);
    EXPECT_FALSE(tree.dom.get(sound).get_or("IsPlaying"_name, true));
    EXPECT_FALSE(tree.dom.get(sound).get_or("Playing"_name, true));
    EXPECT_TRUE(voices().empty());

    // A sound that ended starts over at 0, not at the 1 where it stopped.
    tree.set(sound, {{"IsPlaying", true}});
    EXPECT_EQ(play(sound, 0), 0);
    EXPECT_EQ(jukebox.playing(), 1);
}

TEST_F(Sounds, ABadFileIsReportedOnceAndAMissingOneNever) {
    // Two sounds share the bad file and follow runs twice, yet one line is printed; the absent
    // file and the blank id print nothing.
    for (const char* id : {"zavaveza://bad.wav", "zavaveza://bad.wav", "zavaveza://gone.wav", " "}) {
        add_sound(std::nullopt, id);
    }
    testing::internal::CaptureStderr();
    follow();
    follow();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "sound: zavaveza://bad.wav did not decode\n");
    EXPECT_TRUE(voices().empty());
}

TEST_F(Sounds, ReachTheDeviceAtTheMasterVolume) {
    // The driver has to be chosen before the jukebox opens its device.
    const support::AudioDriver driver("disk");
    jukebox = Jukebox::open();
    const dod::Id sound = add_sound(std::nullopt);
    // Leaves a tenth of a second to play, which keeps the wait short.
    tree.set(sound, {{"TimePosition", 0.9f}});
    EXPECT_TRUE(support::eventually([&] {
        follow();
        return !tree.dom.get(sound).get_or("IsPlaying"_name, true);
    }));
    // Lets go of the device before its output is read.
    jukebox = Jukebox::quiet();
    // Sample 0.5, the sound's volume 0.5 and master volume 0.8 multiply to 0.2.
    EXPECT_THAT(driver.played(), testing::Contains(testing::FloatNear(0.5f * 0.5f * 0.8f, 1e-3f)));
}

}  // namespace
}  // namespace client::jukebox
