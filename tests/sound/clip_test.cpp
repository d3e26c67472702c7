/*
 * Checks that Clip::decode turns sound files into interleaved float samples and refuses those it
 * cannot decode in full. Most inputs come from two_tones, which encodes with libsndfile into a
 * temporary folder and reads the bytes back; wav builds small files by hand where a test needs
 * exact header fields. Decoded channels are compared by pitch and loudness, since lossy formats do
 * not give back equal samples.
 */
#include "sound/clip.h"

#include <cmath>

#include <gmock/gmock.h>
#include <sndfile.h>

#include "base/files.h"
#include "support/audio.h"

namespace sound::clip {
namespace {

using base::Bytes;

constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
constexpr int kVorbis = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
constexpr int kMp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
// Opus takes only a few rates, 48,000 among them but not 44,100, so another value can break its
// case.
constexpr int kRate = 48'000;

/// One second: 440 Hz at 0.5 on the left, 1000 Hz at 0.25 on the right.
Bytes two_tones(int format) {
    const auto left = support::tone(440, 0.5, kRate, kRate), right = support::tone(1000, 0.25, kRate, kRate);
    std::vector<float> samples;
    for (int frame = 0; frame < kRate; ++frame) samples.insert(samples.end(), {left[frame], right[frame]});

    const support::TempFolder folder;
    SF_INFO info{.samplerate = kRate, .channels = 2, .format = format};
    SNDFILE* encoder = sf_open((folder / "sound").c_str(), SFM_WRITE, &info);
    EXPECT_EQ(sf_writef_float(encoder, samples.data(), kRate), kRate);
    // Closing writes out what the encoder still holds, so it must come before the file is read.
    sf_close(encoder);
    return base::read_file(folder / "sound").value();
}

std::vector<float> channel_of(const Clip& clip, std::size_t channel) {
    std::vector<float> samples;
    for (std::size_t at = channel; at < clip.samples.size(); at += clip.channels)
        samples.push_back(clip.samples[at]);
    return samples;
}

/// A mono WAV file at 8000 Hz, with a chunk of odd length before its samples.
Bytes wav(std::uint16_t encoding, std::uint16_t bits, base::ByteView data,
          std::optional<std::uint32_t> length = {}) {
    using namespace std::string_view_literals;
    Bytes file = base::to_bytes("RIFF");
    // The size counts what follows it: 12 bytes before the format fields, 16 of fields, 14 from
    // JUNK through data, 4 of length, then the samples.
    base::append_number<std::uint32_t>(file, 46 + data.size());
    base::append(file, "WAVEfmt \x10\0\0\0"sv);
    // Each 32-bit rate is written as a low and a high half. The byte rate is 8000 * bits / 8, so
    // 32 bits give 32,000, which fits the low half.
    for (const int field : {+encoding, 1, 8000, 0, 1000 * bits, 0, bits / 8, +bits}) {
        base::append_number<std::uint16_t>(file, field);
    }
    // Chunks start at even offsets, so the one byte of JUNK is followed by a padding byte that its
    // length leaves out.
    base::append(file, "JUNK\1\0\0\0x\0data"sv);
    base::append_number<std::uint32_t>(file, length.value_or(data.size()));
    base::append(file, data);
    return file;
}

Bytes joined(std::string_view start, base::ByteView rest) {
    Bytes file = base::to_bytes(start);
    base::append(file, rest);
    return file;
}

Bytes first_half(Bytes file) {
    file.resize(file.size() / 2);
    return file;
}

TEST(Clip, DecodesEachFormatWhateverTheExtensionSays) {
    for (const int format :
         {kWav, SF_FORMAT_WAVEX | SF_FORMAT_PCM_24, SF_FORMAT_WAV | SF_FORMAT_ULAW, kVorbis, kMp3}) {
        for (const char* extension : {"asset", "mp3"}) {
            SCOPED_TRACE(testing::Message() << std::hex << format << " as " << extension);
            const Clip clip = Clip::decode(two_tones(format), extension).value();
            EXPECT_EQ(clip.sample_rate, kRate);
            ASSERT_EQ(clip.channels, 2);
            EXPECT_EQ(clip.frames(), kRate);
            EXPECT_NEAR(support::pitch_of(channel_of(clip, 0), kRate), 440, 1);
            EXPECT_NEAR(support::pitch_of(channel_of(clip, 1), kRate), 1000, 1);
            EXPECT_NEAR(support::loudness_of(channel_of(clip, 0)), 0.5, 0.02);
            EXPECT_NEAR(support::loudness_of(channel_of(clip, 1)), 0.25, 0.02);
        }
    }
}

TEST(Clip, ScalesWavSamplesAndSilencesThoseThatAreNotNumbers) {
    // Little-endian 0x4000 is 16384 / 32768 = 0.5, and 0x8000 is -32768 / 32768 = -1.
    const Bytes integers = {0x00, 0x40, 0x00, 0x80};
    EXPECT_THAT(Clip::decode(wav(1, 16, integers), "").value().samples, testing::ElementsAre(0.5, -1));
    EXPECT_EQ(Clip::decode(wav(1, 16, integers, /*length=*/0xFFFF'FFFF), "").value().frames(), 2);

    Bytes floats;
    for (const float sample : {0.25f, NAN, -INFINITY}) base::append_number<float>(floats, sample);
    EXPECT_THAT(Clip::decode(wav(3, 32, floats), "").value().samples, testing::ElementsAre(0.25, 0, 0));
}

TEST(Clip, FindsAnMp3BehindTagsOrByItsExtension) {
    using namespace std::string_view_literals;
    const Bytes mp3 = two_tones(kMp3);
    // The tag states a length of four, and those four bytes look like an MP3 frame header, so the
    // decoder must skip the tag before it seeks a frame.
    const auto tag_that_holds_a_frame = "ID3\3\0\0\0\0\0\4\xFF\xFB\x90\0\0\0"sv;
    EXPECT_EQ(Clip::decode(joined(tag_that_holds_a_frame, mp3), "asset").value().frames(), kRate);
    EXPECT_EQ(Clip::decode(joined("junk", mp3), ".MP3").value().frames(), kRate);
    EXPECT_FALSE(Clip::decode(joined("junk", mp3), "asset"));
}

TEST(Clip, AnMp3WithoutAStatedLengthIsDecodedToItsEnd) {
    Bytes mp3 = two_tones(kMp3);
    // This mark opens the header that states the length. It is wiped before the append below,
    // which may move the bytes that the range points to.
    const auto header_mark = std::ranges::search(mp3, base::as_bytes("Xing"));
    ASSERT_FALSE(header_mark.empty());
    std::ranges::fill(header_mark, 0);
    base::append(mp3, "APETAGEX" + std::string(5000, 'x'));
    // That header also tells how much encoder padding to drop, so without it extra frames may
    // remain.
    EXPECT_GE(Clip::decode(mp3, "asset").value().frames(), kRate);
}

TEST(Clip, RefusesDamagedFilesAndOtherFormats) {
    using enum ClipError;
    Bytes flipped = two_tones(kVorbis);
    flipped[flipped.size() - 100] ^= 1;
    // The overlong tag states its length in four seven-bit digits, 1 1 1 1, which make 2,113,665
    // bytes in a file of ten. The lone frame header ends in 1 because a zero would end the string
    // early.
    const std::tuple<const char*, Bytes, ClipError> cases[] = {
        {"empty", {}, UnknownFormat},
        {"a web page", base::to_bytes("<html>Not found</html>"), UnknownFormat},
        {"FLAC", two_tones(SF_FORMAT_FLAC | SF_FORMAT_PCM_16), UnknownFormat},
        {"Opus", two_tones(SF_FORMAT_OGG | SF_FORMAT_OPUS), UnknownFormat},
        {"compressed WAV", two_tones(SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM), UnknownFormat},
        {"half a WAV", first_half(two_tones(kWav)), Damaged},
        {"WAV of no bits", wav(1, 0, Bytes(4)), Damaged},
        {"half an Ogg", first_half(two_tones(kVorbis)), Damaged},
        {"Ogg with a flipped bit", flipped, Damaged},
        {"half an MP3", first_half(two_tones(kMp3)), Damaged},
        {"a tag that runs past the end", base::to_bytes("ID3\3\1\1\1\1\1\1"), Damaged},
        {"a frame header and nothing more", joined("\xFF\xFB\x90\x01", Bytes(2000)), Damaged},
    };
    for (const auto& [name, file, error] : cases) {
        const auto clip = Clip::decode(file, "asset");
        ASSERT_FALSE(clip) << name;
        EXPECT_EQ(message(clip.error()), message(error)) << name;
    }
}

TEST(Clip, RefusesMoreSamplesThanTheLimit) {
    // Each 8-bit sample takes one byte here but four as a float, so this is the smallest input
    // over the limit.
    const auto clip = Clip::decode(wav(1, 8, Bytes(kMostSampleBytes / sizeof(float) + 1)), "wav");
    ASSERT_FALSE(clip);
    EXPECT_EQ(clip.error(), ClipError::TooLarge);
}

}  // namespace
}  // namespace sound::clip
