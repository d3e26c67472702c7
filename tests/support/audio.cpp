/*
 * Makes and measures test tones, waits for conditions, and points SDL's audio at files in a
 * temporary folder. The measurements undo what tone does: loudness_of recovers its peak and
 * pitch_of its frequency, using half that peak as a threshold. Sound files are raw floats without
 * a header.
 */
#include "support/audio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <numeric>
#include <thread>

namespace support {

std::vector<float> tone(double hertz, float peak, double sample_rate, std::size_t count) {
    std::vector<float> samples(count);
    for (std::size_t index = 0; index < count; ++index) {
        samples[index] = peak * std::sin(2 * std::numbers::pi * hertz * index / sample_rate);
    }
    return samples;
}

double pitch_of(std::span<const float> samples, double sample_rate) {
    // A period counts when the wave swings from well below zero to well above, which noise does not.
    const double threshold = loudness_of(samples) / 2;
    std::vector<std::size_t> rises;
    bool is_low = false;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        // The rise is recorded before is_low is updated, since this same sample clears it.
        if (is_low && samples[index] > threshold) rises.push_back(index);
        if (std::abs(samples[index]) > threshold) is_low = samples[index] < 0;
    }
    // Rises at 100, 200 and 300 span two periods, so at 8000 Hz the pitch is 8000 * 2 / 200 = 80.
    // A single rise spans none and gives 0.
    return rises.size() < 2 ? 0 : sample_rate * (rises.size() - 1) / (rises.back() - rises.front());
}

double loudness_of(std::span<const float> samples) {
    // A sine of peak 0.5 has a mean square of 0.125; doubled, its root is 0.5 again. There must be
    // at least one sample to divide by.
    return std::sqrt(2 * std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) /
                     samples.size());
}

bool eventually(const std::function<bool()>& is_done) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!is_done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

AudioDriver::AudioDriver(const char* name) {
    setenv("SDL_AUDIODRIVER", name, 1);
    setenv("SDL_DISKAUDIOFILEIN", (folder_ / "microphone").c_str(), 1);
    setenv("SDL_DISKAUDIOFILE", (folder_ / "speaker").c_str(), 1);
}

AudioDriver::~AudioDriver() {
    // The variables are removed, not restored, so two of these objects must not overlap.
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILEIN", "SDL_DISKAUDIOFILE"}) unsetenv(name);
}

void AudioDriver::feed_microphone(std::span<const float> samples) const {
    std::ofstream(folder_ / "microphone", std::ios::binary)
        .write(reinterpret_cast<const char*>(samples.data()), samples.size_bytes());
}

std::vector<float> AudioDriver::played() const {
    std::ifstream file(folder_ / "speaker", std::ios::binary);
    std::vector<float> samples;
    for (float sample; file.read(reinterpret_cast<char*>(&sample), sizeof(sample));) {
        // Zeros before the first sound are skipped, but those within it are kept, as a wave passes
        // through zero.
        if (sample != 0 || !samples.empty()) samples.push_back(sample);
    }
    while (!samples.empty() && samples.back() == 0) samples.pop_back();
    return samples;
}

}  // namespace support
