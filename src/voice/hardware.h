#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.h"
#include "platform/audio.h"
#include "voice/device.h"
#include "voice/sample_queue.h"

namespace voice::hardware {

/// The names of the microphones.
std::vector<std::string> input_names();

/// The names of the speakers.
std::vector<std::string> output_names();

/// The name of the microphone that `Input::open` opens.
std::optional<std::string> default_input_name();

/// The name of the speaker that `Output::open` opens.
std::optional<std::string> default_output_name();

/// An open device and the queue that its thread works on.
struct QueuedStream {
    std::shared_ptr<SampleQueue> queue;
    platform::audio::Stream stream;
};

/// An open microphone, converted to 16 kHz mono. What is not read within ten frames is lost.
class Input final : public device::Microphone {
public:
    /// Opens the default microphone, or says why it cannot.
    static base::Result<Input> open();

    /// Opens one of `input_names`, or says why it cannot.
    static base::Result<Input> open_named(std::string_view name);

    /// Reads from a stream that records into its queue.
    explicit Input(QueuedStream device) : device_(std::move(device)) {}

    bool read(Frame& frame) override { return device_.queue->read(frame); }

private:
    QueuedStream device_;
};

/// An open speaker that takes 16 kHz mono. Of what it has not played yet it keeps the latest ten frames.
class Output final : public device::Speaker {
public:
    /// Opens the default speaker, or says why it cannot.
    static base::Result<Output> open();

    /// Opens one of `output_names`, or says why it cannot.
    static base::Result<Output> open_named(std::string_view name);

    /// Writes to a stream that plays from its queue.
    explicit Output(QueuedStream device) : device_(std::move(device)) {}

    void write(std::span<const std::int16_t> samples) override { device_.queue->write(samples); }

private:
    QueuedStream device_;
};

}  // namespace voice::hardware
