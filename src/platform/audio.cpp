/*
 * Lists the machine's sound devices and runs mono float streams on them through SDL. The listing
 * functions and an open stream each hold their own `AudioSystem`, so SDL's audio stays up as long
 * as one of them needs it. `Stream::open` checks the wanted name against the list, stores the
 * callback in a heap-allocated `Device`, and gives SDL a pointer to it. From then on SDL's thread
 * calls `run_callback`, which hands the block on as a span of floats, until the `Device` is
 * destroyed.
 */
#include "platform/audio.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

#include "platform/sdl/log.h"

namespace platform::audio {
namespace {

/// Keeps SDL's audio running; SDL counts its users and shuts it down after the last.
class AudioSystem {
public:
    AudioSystem() {
        sdl::route_log();
        // Left alone, SDL turns SIGINT and SIGTERM into events that only a window would read.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The hint has to be set before this, because starting audio also starts SDL's event
        // subsystem, which installs the signal handlers.
        running_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    ~AudioSystem() {
        // A failed start took no count, so giving one back here would take it from another user.
        if (running_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool running() const { return running_; }

private:
    bool running_;
};

int is_capture(Direction direction) {
    return direction == Direction::Input ? 1 : 0;
}

// SDL calls this through a C function pointer. With `noexcept`, an exception from the callback
// ends the process instead of unwinding through SDL's frames.
void run_callback(void* callback, Uint8* block, int bytes) noexcept {
    // SDL counts in bytes: a mono block of 512 samples arrives as 2048 bytes and becomes a span of
    // 512 floats.
    const std::span samples(reinterpret_cast<float*>(block), static_cast<std::size_t>(bytes) / sizeof(float));
    (*static_cast<Callback*>(callback))(samples);
}

std::unexpected<std::string> open_failure(const char* reason) {
    return base::fail(std::string("could not open a device: ") + reason);
}

}  // namespace

std::vector<std::string> device_names(Direction direction) {
    const AudioSystem system;
    std::vector<std::string> names;
    // SDL answers -1 when it cannot list the devices, also when audio did not start. The loop then
    // does not run and the list is empty.
    const int count = SDL_GetNumAudioDevices(is_capture(direction));
    for (int index = 0; index < count; ++index) {
        if (const char* name = SDL_GetAudioDeviceName(index, is_capture(direction))) names.emplace_back(name);
    }
    return names;
}

std::optional<std::string> default_device_name(Direction direction) {
    const AudioSystem system;
    char* name = nullptr;
    SDL_AudioSpec format{};
    if (SDL_GetDefaultAudioInfo(&name, &format, is_capture(direction)) == 0 && name != nullptr) {
        // SDL allocated the name, so SDL must free it. The returned string is built before `owned`
        // is destroyed.
        const std::unique_ptr<char, decltype(&SDL_free)> owned(name, SDL_free);
        return name;
    }
    // The drivers that cannot be asked list their default first.
    const auto names = device_names(direction);
    return names.empty() ? std::nullopt : std::optional(names.front());
}

// The destructor's body runs before the members go, so the device is closed, and its thread done
// with `callback`, before the callback is destroyed. `system` is declared first and so is released
// last.
struct Stream::Device {
    AudioSystem system;
    Callback callback;
    SDL_AudioDeviceID id = 0;

    ~Device() {
        if (id != 0) SDL_CloseAudioDevice(id);
    }
};

base::Result<Stream> Stream::open(const Request& request, Callback callback) {
    // On the heap, the callback keeps its address when the `Stream` is moved; SDL holds that
    // address while the device is open.
    auto device = std::make_unique<Device>();
    if (!device->system.running()) return open_failure(SDL_GetError());
    // Scripts choose the name, and some drivers would take an unlisted one for a file to write.
    if (request.device && std::ranges::count(device_names(request.direction), *request.device) == 0) {
        return open_failure("no such device");
    }
    device->callback = std::move(callback);

    SDL_AudioSpec format{};
    format.freq = static_cast<int>(request.sample_rate);
    format.format = AUDIO_F32SYS;
    format.channels = 1;
    format.samples = request.block_samples;
    format.callback = run_callback;
    format.userdata = &device->callback;
    const char* name = request.device ? request.device->c_str() : nullptr;
    device->id =
        SDL_OpenAudioDevice(name, is_capture(request.direction), &format, nullptr, /*allowed_changes=*/0);
    if (device->id == 0) return open_failure(SDL_GetError());
    // SDL opens a device paused, and the callback is not called until this line.
    SDL_PauseAudioDevice(device->id, /*pause_on=*/0);
    return Stream(std::move(device));
}

Stream::Stream(std::unique_ptr<Device> device) : device_(std::move(device)) {}
// The moves and the destructor are defaulted here because deleting a `Device` needs its full
// definition. Assigning to an open stream closes the device it held.
Stream::Stream(Stream&&) noexcept = default;
Stream& Stream::operator=(Stream&&) noexcept = default;
Stream::~Stream() = default;

}  // namespace platform::audio
