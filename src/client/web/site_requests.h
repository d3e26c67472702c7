#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/result.h"
#include "client/web/cookies.h"
#include "client/web/site_hosts.h"
#include "flags/flags.h"
#include "platform/http.h"

namespace client::flaghost {

/// The requests of scripts and of the settings: through the gateway, with the site's cookies, for 6 seconds
/// and 10 MiB at most. Any thread may use it. It sends to any host, so test a script's address first.
class SiteRequests {
public:
    /// The jar must outlive it.
    explicit SiteRequests(cookies::Jar& jar, SiteHosts hosts = SiteHosts(),
                          platform::http::Network network = {});

    /// The process's own, on `cookies::store`.
    static SiteRequests& shared();

    /// Whether the address is on one of the site's hosts.
    bool is_the_site(std::string_view address) const { return hosts_.is_the_site(address); }

    /// Sets the gateway's label. Only the first call counts.
    void go_through(std::string_view gateway);

    /// The body of a GET as text, with U+FFFD for what is not UTF-8.
    base::Result<std::string> fetch(std::string_view address, std::stop_token stop = {});

    /// The body of a GET as it came.
    base::Result<base::Bytes> fetch_bytes(std::string_view address, std::stop_token stop = {});

    /// The answer to a POST, as `fetch` gives it. An empty ticket is not sent.
    base::Result<std::string> post(std::string_view address, std::string_view body,
                                   std::string_view content_type, std::string_view ticket);

private:
    base::Result<base::Bytes> send(platform::http::Request request, std::string_view ticket);
    std::string rewritten(std::string_view address) const;
    platform::http::Headers secrets_for(std::string_view address, std::string_view ticket) const;
    void keep_the_cookies(std::string_view address, const platform::http::Response& answer);

    cookies::Jar& jar_;
    const SiteHosts hosts_;
    platform::http::Client client_;
    mutable std::mutex gateway_mutex_;
    std::optional<std::string> gateway_;
};

/// Learns the application settings of the site at `base`; answers how many names are new.
base::Result<std::size_t> learn_from_the_site(flags::Flags& flags, std::string_view base,
                                              SiteRequests& requests = SiteRequests::shared());

}  // namespace client::flaghost
