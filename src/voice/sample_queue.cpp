/*
 * Carries samples through one ring, turning a device's floats into 16-bit samples on the way in
 * and back on the way out. The four public methods take the mutex, and the two private ones rely
 * on that, since they do not lock.
 */
#include "voice/sample_queue.h"

#include <algorithm>

#include "base/saturate.h"

namespace voice {
namespace {

constexpr float kFullScale = 32768;

}  // namespace

void SampleQueue::record(std::span<const float> block) {
    const std::lock_guard lock(mutex_);
    for (const float sample : block) push(base::saturate<std::int16_t>(sample * kFullScale));
}

bool SampleQueue::read(Frame& frame) {
    const std::lock_guard lock(mutex_);
    if (size_ < frame.size()) return false;
    std::ranges::generate(frame, [this] { return pop(); });
    return true;
}

void SampleQueue::write(std::span<const std::int16_t> samples) {
    const std::lock_guard lock(mutex_);
    for (const std::int16_t sample : samples) push(sample);
}

void SampleQueue::play(std::span<float> block) {
    const std::lock_guard lock(mutex_);
    for (float& sample : block) sample = size_ == 0 ? 0 : pop() / kFullScale;
}

void SampleQueue::push(std::int16_t sample) {
    if (size_ == ring_.size()) pop();
    // After a pop from a full ring this is the slot just freed, so the newest sample replaces the
    // oldest.
    ring_[(oldest_ + size_++) % ring_.size()] = sample;
}

std::int16_t SampleQueue::pop() {
    const std::int16_t sample = ring_[oldest_];
    oldest_ = (oldest_ + 1) % ring_.size();
    --size_;
    return sample;
}

}  // namespace voice
