/*
 * Decides which addresses belong to the site, and moves those of its service hosts behind one
 * gateway host. Every test compares lower-case host names against the domain with a dot in front.
 */
#include "client/web/site_hosts.h"

#include <fmt/format.h>

#include "base/text.h"
#include "platform/url.h"

namespace client::flaghost {
namespace {

using platform::http::Url;

bool is_host_label(std::string_view label) {
    return base::to_lower(label).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-.") == label.npos;
}

}  // namespace

SiteHosts::SiteHosts(std::string_view domain) : dot_domain_("." + base::to_lower(domain)) {}

bool SiteHosts::ours(std::string_view host) const {
    // The dot added to both sides lets the bare domain match itself and keeps out a host that only
    // ends in the same letters: for "site.test", "a.site.test" passes and "mysite.test" does not.
    return ("." + base::to_lower(base::trim(host))).ends_with(dot_domain_);
}

bool SiteHosts::is_the_site(std::string_view address) const {
    const auto url = Url::split(address);
    return url && ours(url->host);
}

bool SiteHosts::may_carry_secrets(std::string_view address) const {
    const auto url = Url::split(address);
    return url && ours(url->host) && (url->secure || url->is_loopback());
}

std::string SiteHosts::on_the_site(std::string_view address, std::string_view gateway) const {
    const auto url = Url::split(address);
    std::string service = url ? base::to_lower(url->host) : "";
    if (gateway.empty() || !service.ends_with(dot_domain_)) return std::string(address);
    service.resize(service.size() - dot_domain_.size());
    // Only a single label names a service; deeper hosts and "www" keep their address.
    if (service.empty() || service.contains('.') || service == "www") return std::string(address);

    // With gateway "gw", host "assets.site.test" and path "/v1/x" become "gw.site.test" and
    // "/api/assets/v1/x", over https whatever the scheme was.
    return fmt::format("https://{}{}/api/{}/{}", is_host_label(gateway) ? gateway : kDefaultGateway,
                       dot_domain_, service, url->rest.substr(url->rest.starts_with('/') ? 1 : 0));
}

}  // namespace client::flaghost
