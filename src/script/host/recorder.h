#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "script/host/host.h"

namespace script::host {

/// One web request as the recorder keeps it.
struct Request {
    std::string url;
    /// Empty for a GET, like `content_type`.
    std::string body;
    std::string content_type;
    bool post = false;

    bool operator==(const Request&) const = default;
};

/// A host that answers from canned data and remembers what scripts asked. It refuses addresses that are not
/// https and never touches the network. Of the patterns that occur in an address, the first in byte order
/// answers.
class Recorder final : public Host {
public:
    /// Makes `flag` know a name.
    Recorder& with_flag(std::string name, bool value);

    /// Makes `stat` answer a value other than 0.
    Recorder& with_stat(std::string name, double value);

    /// Turns voice chat on for a user, in that state.
    Recorder& with_voice(std::int64_t user_id, std::uint8_t state);

    /// Replaces both device lists; the first of each is the device in use.
    Recorder& with_voice_devices(std::vector<std::string> mics, std::vector<std::string> speakers);

    /// Answers `body` to addresses that contain the pattern. Other addresses answer an empty body.
    Recorder& with_reply(std::string pattern, std::string body);

    /// Answers `bytes` to asset addresses that contain the pattern. Other assets fail.
    Recorder& with_asset(std::string pattern, base::Bytes bytes);

    /// Every accepted request, in order.
    const std::vector<Request>& requests() const { return requests_; }

    /// The address of every accepted request, in order.
    std::vector<std::string> urls() const;

    /// The posts whose address contains the pattern, in order.
    std::vector<Request> posted_to(std::string_view pattern) const;

    /// Every thumbnail asked for, in order.
    const std::vector<RenderRequest>& renders() const { return renders_; }

    /// Every (user id, muted) asked for, in order.
    const std::vector<std::pair<std::int64_t, bool>>& mutes() const { return mutes_; }

    /// Every (speaker, device) asked for, in order.
    const std::vector<std::pair<bool, std::string>>& picks() const { return picks_; }

    Answer<std::string> render(const RenderRequest& request) override;
    Answer<std::string> http_get(std::string_view url) override;
    Answer<base::Bytes> fetch_asset(std::string_view url) override;
    Answer<std::string> http_post(std::string_view url, std::string_view body,
                                  std::string_view content_type) override;
    std::optional<bool> flag(std::string_view name) override;
    double stat(std::string_view name) override;
    std::uint8_t voice_state(std::int64_t user_id) override;
    void voice_set_mute(std::int64_t user_id, bool muted) override;
    bool voice_enabled(std::int64_t user_id) override;
    std::vector<std::string> voice_devices(bool speaker) override;
    std::string voice_device(bool speaker) override;
    void voice_pick_device(bool speaker, std::string_view device) override;
    std::string version() override;
    Answer<std::optional<std::string>> data_get(const DataStoreAt& at, std::string_view key) override;
    Answer<void> data_set(const DataStoreAt& at, std::string_view key, std::string_view value) override;
    Answer<std::optional<std::string>> data_remove(const DataStoreAt& at, std::string_view key) override;
    Answer<double> data_increment(const DataStoreAt& at, std::string_view key, double delta) override;

private:
    template <typename T>
    using ByText = std::map<std::string, T, std::less<>>;

    Answer<std::string> record(Request request);

    ByText<bool> flags_;
    ByText<double> stats_;
    std::map<std::int64_t, std::uint8_t> voice_states_;
    std::vector<std::string> mic_devices_;
    std::vector<std::string> speaker_devices_;
    ByText<std::string> replies_;
    ByText<base::Bytes> assets_;

    std::vector<Request> requests_;
    std::vector<RenderRequest> renders_;
    std::vector<std::pair<std::int64_t, bool>> mutes_;
    std::vector<std::pair<bool, std::string>> picks_;
    std::map<DataStoreAt, ByText<std::string>> data_;
};

}  // namespace script::host
