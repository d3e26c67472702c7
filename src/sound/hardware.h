#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/result.h"
#include "platform/audio.h"
#include "sound/mixer.h"

namespace sound::hardware {

/// The rate at which sounds are mixed, in Hz.
inline constexpr std::uint32_t kOutputRate = 48'000;

/// The default output device, playing a mixer on its own thread for as long as this lives.
class Speakers {
public:
    /// Opens the device with an empty mixer, or says why it cannot.
    static base::Result<Speakers> open();

    /// The mixer that is being played.
    const std::shared_ptr<mixer::SharedMixer>& mixer() const { return mixer_; }

private:
    Speakers(std::shared_ptr<mixer::SharedMixer> mixer, platform::audio::Stream stream);

    std::shared_ptr<mixer::SharedMixer> mixer_;
    platform::audio::Stream stream_;
};

}  // namespace sound::hardware
