/*
 * Checks the codec in both directions against one short trace, then its limits.
 */
#include "voice/adpcm.h"

#include <gmock/gmock.h>

namespace voice::adpcm {
namespace {

// Worked by hand: the steps are 7, 16, 34, 31, 28 and 34.
const base::Bytes kCodes = {0x77, 0xA0, 0x1C};
// The first code, 7 at step 7, adds 0 + 7 + 3 + 1 = 11. The samples not listed are zero, so
// padding does not hold the last value, 8.
constexpr Frame kSamples = {11, 41, 45, 27, -4, 8};

TEST(Adpcm, DecodesLowNibbleFirstAndPadsWithSilence) {
    State state;
    EXPECT_EQ(decode(state, kCodes), kSamples);
}

TEST(Adpcm, EncodesLowNibbleFirst) {
    State state;
    const EncodedFrame bytes = encode(state, kSamples);
    EXPECT_THAT(std::span(bytes).first(3), testing::ElementsAreArray(kCodes));
}

TEST(Adpcm, SaturatesAndReadsOneFrameOnly) {
    base::Bytes bytes(kFrameBytes, 0x77);
    // These codes would pull the signal down again if decoding ran past the first frame.
    bytes.resize(1000, 0xFF);
    State state;
    EXPECT_EQ(decode(state, bytes).back(), 32767);
    EXPECT_EQ(state.predictor, 32767);
    EXPECT_EQ(state.step_index, 88);
}

}  // namespace
}  // namespace voice::adpcm
