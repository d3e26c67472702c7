#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"

/// The machine's microphones and speakers. Devices are listed, opened and closed on the main thread.
namespace platform::audio {

/// Which way the samples flow.
enum class Direction { Input, Output };

/// The names of the devices; empty on a machine without sound.
std::vector<std::string> device_names(Direction direction);

/// The name of the device that the system prefers.
std::optional<std::string> default_device_name(Direction direction);

/// What to open. The stream is converted to and from whatever the device works in.
struct Request {
    Direction direction = Direction::Output;
    /// None is the default device.
    std::optional<std::string> device;
    std::uint32_t sample_rate = 0;
    /// The samples in one block, which sets the delay.
    std::uint16_t block_samples = 0;
};

/// Reads a block that was heard, or fills one that is to be played: mono samples within -1..1. It runs on the
/// device's own thread, where it must not throw, allocate or wait for long.
using Callback = std::function<void(std::span<float> block)>;

/// An open device. The callback runs from `open` until the stream is destroyed.
class Stream {
public:
    /// Opens and starts a device, or says why it cannot.
    static base::Result<Stream> open(const Request& request, Callback callback);

    Stream(Stream&&) noexcept;
    Stream& operator=(Stream&&) noexcept;
    ~Stream();

private:
    struct Device;

    explicit Stream(std::unique_ptr<Device> device);

    std::unique_ptr<Device> device_;
};

}  // namespace platform::audio
