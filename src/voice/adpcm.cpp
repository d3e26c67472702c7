/*
 * Packs 16-bit samples into four-bit codes, each telling how far the sample lies from a predicted
 * one, in units of a step that adapts. Both directions go through `decode_sample`, the only place
 * that changes the State, so encoder and decoder stay in step as long as each frame is decoded
 * once and in order.
 */
#include "voice/adpcm.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace voice::adpcm {
namespace {

constexpr std::array<int, 89> kSteps = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767,
};
constexpr int kLastStep = kSteps.size() - 1;
// Indexed by the three magnitude bits. Small differences make the next step finer, and large ones
// make it coarser faster than it shrinks.
constexpr std::array<int, 8> kStepChanges = {-1, -1, -1, -1, 2, 4, 6, 8};

// A code is a sign and three bits that stand for a whole, a half and a quarter of the step.
constexpr unsigned kSign = 8;
constexpr unsigned kMagnitude = 7;

std::int16_t decode_sample(State& state, unsigned code) {
    const int step = kSteps[state.step_index];
    // The eighth is added for every code, so even code 0 moves the prediction once the step is 8
    // or more. With a step of 16, code 5 gives 2 + 16 + 4 = 22.
    const int size = step / 8 + (code & 4 ? step : 0) + (code & 2 ? step / 2 : 0) + (code & 1 ? step / 4 : 0);
    const int predicted = state.predictor + (code & kSign ? -size : size);
    const int step_index = state.step_index + kStepChanges[code & kMagnitude];
    // The sum is formed as an int, so it cannot wrap before it is held within 16 bits. The step
    // index is likewise held inside the table.
    state.predictor = static_cast<std::int16_t>(std::clamp(predicted, INT16_MIN, INT16_MAX));
    state.step_index = static_cast<std::uint8_t>(std::clamp(step_index, 0, kLastStep));
    return state.predictor;
}

unsigned encode_sample(State& state, std::int16_t sample) {
    unsigned code = sample < state.predictor ? kSign : 0;
    int rest = std::abs(sample - state.predictor);
    int step = kSteps[state.step_index];
    // Takes off the whole, half and quarter step greedily. From a prediction of 0 and a step of
    // 16, a sample of 20 sets bit 4, leaves 4, skips 8 and sets bit 1: code 5, heard as 22.
    for (unsigned bit = 4; bit != 0; bit /= 2, step /= 2) {
        if (rest >= step) {
            code |= bit;
            rest -= step;
        }
    }
    // Predicting from what the decoder will hear keeps the error from adding up.
    decode_sample(state, code);
    return code;
}

}  // namespace

EncodedFrame encode(State& state, std::span<const std::int16_t, kFrameSamples> samples) {
    EncodedFrame bytes;
    for (std::size_t index = 0; index < kFrameBytes; ++index) {
        // The earlier sample must be encoded first, as it changes the state for the next. Separate
        // statements fix that order, which the operands of a single `|` would not.
        const unsigned low = encode_sample(state, samples[2 * index]);
        const unsigned high = encode_sample(state, samples[2 * index + 1]);
        bytes[index] = static_cast<std::uint8_t>(low | high << 4);
    }
    return bytes;
}

Frame decode(State& state, base::ByteView bytes) {
    Frame samples{};
    // Input that ends early also leaves the state where its last byte put it; empty input does not
    // change it.
    for (std::size_t index = 0; index < std::min(bytes.size(), kFrameBytes); ++index) {
        samples[2 * index] = decode_sample(state, bytes[index] & 0x0F);
        samples[2 * index + 1] = decode_sample(state, bytes[index] >> 4);
    }
    return samples;
}

}  // namespace voice::adpcm
