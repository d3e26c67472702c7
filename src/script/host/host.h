#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "base/result.h"

/// The one road from scripts to everything outside their place.
namespace script::host {

/// A host's answer, or the text that the calling script is told instead.
template <typename T>
using Answer = base::Result<T, std::string>;

/// The address of one data store. An ordered and a standard store never share one.
struct DataStoreAt {
    /// Empty for the global store.
    std::string name;
    std::string scope;
    bool ordered = false;

    auto operator<=>(const DataStoreAt&) const = default;
};

/// One thumbnail that ThumbnailGenerator asks for.
struct RenderRequest {
    /// "Click", "ClickTexture" or "ClickSilhouette".
    std::string method;
    std::string file_type;
    /// The texture or silhouette; empty for "Click".
    std::string target;
    /// In pixels.
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    /// The two flags that "Click" takes; the other methods leave them as they are.
    bool first_flag = true;
    bool second_flag = false;

    bool operator==(const RenderRequest&) const = default;
};

/// The answers of `Host::voice_state`; any larger number also means an unknown user.
inline constexpr std::uint8_t kVoiceAvailable = 0;
inline constexpr std::uint8_t kVoiceMuted = 1;
inline constexpr std::uint8_t kVoiceNotInChat = 2;
inline constexpr std::uint8_t kVoiceUnknownUser = 3;

/// Web requests, flags, voice and storage as scripts reach them. Every call blocks the calling script and
/// comes from the thread that runs scripts. What a host does not override refuses or answers nothing.
class Host {
public:
    virtual ~Host() = default;

    /// Renders a thumbnail and answers it as text.
    virtual Answer<std::string> render(const RenderRequest& request);

    /// The body behind an address that a script chose.
    virtual Answer<std::string> http_get(std::string_view url) = 0;

    /// The body behind an address that the engine composed. By default `http_get`.
    virtual Answer<std::string> engine_get(std::string_view url);

    /// An asset's bytes. By default those of `http_get`: a host that repairs the text must override this.
    virtual Answer<base::Bytes> fetch_asset(std::string_view url);

    /// Posts for a script and answers the response's body.
    virtual Answer<std::string> http_post(std::string_view url, std::string_view body,
                                          std::string_view content_type) = 0;

    /// A boolean flag; empty for a name the host does not know.
    virtual std::optional<bool> flag(std::string_view name) = 0;

    /// Registers a boolean flag, unless the host already knows it.
    virtual void define_flag(std::string_view name, bool fallback);

    /// Registers an integer flag, unless the host already knows it.
    virtual void define_int(std::string_view name, std::int64_t fallback);

    /// Registers a text flag, unless the host already knows it.
    virtual void define_text(std::string_view name, std::string_view fallback);

    /// A text flag; empty for a name the host does not know.
    virtual std::optional<std::string> text_flag(std::string_view name);

    /// An integer flag; empty for a name the host does not know.
    virtual std::optional<std::int64_t> int_flag(std::string_view name);

    /// A statistic, named without its "game.Stats." prefix.
    virtual double stat(std::string_view name) = 0;

    /// The platform that scripts are told; "Windows" by default, whatever the device.
    virtual std::string platform();

    /// Drives one haptic motor at an intensity from 0 to 1.
    virtual void vibrate(std::string_view gamepad, std::string_view motor, float intensity);

    /// One of the `kVoice` codes.
    virtual std::uint8_t voice_state(std::int64_t user_id);

    /// Asks for a user to be muted or heard again.
    virtual void voice_set_mute(std::int64_t user_id, bool muted);

    /// Whether the user takes part in voice chat.
    virtual bool voice_enabled(std::int64_t user_id);

    /// The names of the speakers, or else of the microphones.
    virtual std::vector<std::string> voice_devices(bool speaker);

    /// The speaker or microphone in use; empty when there is none.
    virtual std::string voice_device(bool speaker);

    /// Asks to switch to the named speaker or microphone.
    virtual void voice_pick_device(bool speaker, std::string_view device);

    /// 32 lower-case hexadecimal digits grouped 8-4-4-4-12, which depend on `n` alone.
    virtual std::string guid(std::uint64_t n);

    /// A local folder that holds the character models.
    virtual std::optional<std::string> fonts_root();

    /// The program's version.
    virtual std::string version() = 0;

    /// Seconds since the host was made; 0 for a host without a clock.
    virtual double elapsed();

    /// The JSON text stored under a key.
    virtual Answer<std::optional<std::string>> data_get(const DataStoreAt& at, std::string_view key);

    /// Stores a JSON text under a key.
    virtual Answer<void> data_set(const DataStoreAt& at, std::string_view key, std::string_view value);

    /// Removes a key and answers what it held.
    virtual Answer<std::optional<std::string>> data_remove(const DataStoreAt& at, std::string_view key);

    /// Adds to the number stored under a key and answers the sum.
    virtual Answer<double> data_increment(const DataStoreAt& at, std::string_view key, double delta);

    /// The first `count` keys of an ordered store with their numbers.
    virtual Answer<std::vector<std::pair<std::string, double>>> data_sorted(const DataStoreAt& at,
                                                                            bool ascending,
                                                                            std::uint32_t count);
};

/// The host of a runtime that was given none: no network, no flags, no storage.
class Offline final : public Host {
public:
    Answer<std::string> http_get(std::string_view url) override;
    Answer<std::string> http_post(std::string_view url, std::string_view body,
                                  std::string_view content_type) override;
    std::optional<bool> flag(std::string_view name) override;
    double stat(std::string_view name) override;
    std::string version() override;
};

}  // namespace script::host
