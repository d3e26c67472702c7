#pragma once

#include <string>
#include <string_view>

#include "base/site_config.h"

namespace client::flaghost {

/// The gateway's label, unless the site's flags name another.
inline constexpr std::string_view kDefaultGateway = "zezovizav";

/// Which hosts are the site's, and where requests for them go.
class SiteHosts {
public:
    /// The site is `domain` and every host under it.
    explicit SiteHosts(std::string_view domain = base::kSiteDomain);

    /// Whether a host is the site's, whatever its case.
    bool ours(std::string_view host) const;

    /// Whether the address is a web address on one of the site's hosts.
    bool is_the_site(std::string_view address) const;

    /// Whether cookies and the ticket may travel to and from the address: the site's, over HTTPS or on
    /// loopback.
    bool may_carry_secrets(std::string_view address) const;

    /// The address to request. A service host such as "users" becomes "/api/users/" on the host `gateway`;
    /// the empty label turns that off, and one that is no host name counts as the default.
    std::string on_the_site(std::string_view address, std::string_view gateway) const;

private:
    std::string dot_domain_;
};

}  // namespace client::flaghost
