/*
 * Connects audio devices to sample queues. The opening functions of `Input` and `Output` all go
 * through `open_stream`, which differs only in direction and device name. The stream's callback
 * works on one end of the queue, and `Input::read` or `Output::write` on the other.
 */
#include "voice/hardware.h"

namespace voice::hardware {
namespace {

using platform::audio::Direction;
using platform::audio::Stream;

base::Result<QueuedStream> open_stream(Direction direction, std::optional<std::string> name) {
    // The callback and the returned QueuedStream share ownership, so the queue lives as long as
    // either needs it.
    auto queue = std::make_shared<SampleQueue>();
    const auto exchange = [queue, direction](std::span<float> block) {
        if (direction == Direction::Input) {
            queue->record(block);
        } else {
            queue->play(block);
        }
    };
    // If the stream fails to open, TRY returns its error from here and no QueuedStream is made.
    // The stream is asked for 320 samples at 16,000 Hz, one frame of 20 ms.
    return QueuedStream{
        queue, TRY(Stream::open({direction, std::move(name), kSampleRate, kFrameSamples}, exchange))};
}

}  // namespace

std::vector<std::string> input_names() {
    return platform::audio::device_names(Direction::Input);
}

std::vector<std::string> output_names() {
    return platform::audio::device_names(Direction::Output);
}

std::optional<std::string> default_input_name() {
    return platform::audio::default_device_name(Direction::Input);
}

std::optional<std::string> default_output_name() {
    return platform::audio::default_device_name(Direction::Output);
}

base::Result<Input> Input::open() {
    return Input(TRY(open_stream(Direction::Input, std::nullopt)));
}

base::Result<Input> Input::open_named(std::string_view name) {
    // The name is copied into a string of its own, so the caller's view need not outlast the call.
    return Input(TRY(open_stream(Direction::Input, std::string(name))));
}

base::Result<Output> Output::open() {
    return Output(TRY(open_stream(Direction::Output, std::nullopt)));
}

base::Result<Output> Output::open_named(std::string_view name) {
    return Output(TRY(open_stream(Direction::Output, std::string(name))));
}

}  // namespace voice::hardware
