#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "client/audio/voice_book.h"
#include "client/web/site_requests.h"
#include "flags/flags.h"
#include "script/host/host.h"

namespace client::flaghost {

/// The client's script host: flags from the store, web requests to the site and nowhere else, and voice chat
/// through its book. It has no thumbnails and no data stores. Main thread only.
class FlagHost final : public script::host::Host {
public:
    /// The ticket goes with each post, unless it is empty. `requests` must outlive the host.
    explicit FlagHost(std::shared_ptr<flags::Flags> flags,
                      std::shared_ptr<voicechat::Book> voice = std::make_shared<voicechat::Book>(),
                      std::string ticket = {}, SiteRequests& requests = SiteRequests::shared());

    /// The book for a voice chat that is opened later to share.
    const std::shared_ptr<voicechat::Book>& voice() const { return voice_; }

    script::host::Answer<std::string> render(const script::host::RenderRequest& request) override;
    script::host::Answer<std::string> http_get(std::string_view url) override;
    script::host::Answer<base::Bytes> fetch_asset(std::string_view url) override;
    script::host::Answer<std::string> http_post(std::string_view url, std::string_view body,
                                                std::string_view content_type) override;

    std::optional<bool> flag(std::string_view name) override;
    std::optional<std::string> text_flag(std::string_view name) override;
    std::optional<std::int64_t> int_flag(std::string_view name) override;
    void define_flag(std::string_view name, bool fallback) override;
    void define_int(std::string_view name, std::int64_t fallback) override;
    void define_text(std::string_view name, std::string_view fallback) override;

    std::uint8_t voice_state(std::int64_t user_id) override;
    void voice_set_mute(std::int64_t user_id, bool muted) override;
    bool voice_enabled(std::int64_t user_id) override;
    std::vector<std::string> voice_devices(bool speaker) override;
    std::string voice_device(bool speaker) override;
    void voice_pick_device(bool speaker, std::string_view device) override;

    double stat(std::string_view) override { return 0; }
    std::string version() override { return "2.1.8"; }
    double elapsed() override;

private:
    void define_named(std::string_view prefix, std::string_view name, flags::Value fallback);

    std::shared_ptr<flags::Flags> flags_;
    std::shared_ptr<voicechat::Book> voice_;
    std::string ticket_;
    SiteRequests& requests_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace client::flaghost
