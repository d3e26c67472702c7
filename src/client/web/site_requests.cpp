#include "client/web/site_requests.h"

#include <fmt/format.h>

#include "base/utf8.h"

namespace client::flaghost {
namespace {

namespace http = platform::http;

base::Result<std::string> as_lossy_text(base::Result<base::Bytes> body) {
    return base::utf8::lossy(base::as_text(TRY(std::move(body))));
}

}  // namespace

SiteRequests::SiteRequests(cookies::Jar& jar, SiteHosts hosts, http::Network network)
    : jar_(jar),
      hosts_(std::move(hosts)),
      client_({.user_agent = "TarnelPlayerBeta",
               .time_limit = std::chrono::seconds(6),
               .body_limit = 10 << 20,
               .network = std::move(network)}) {}

SiteRequests& SiteRequests::shared() {
    // Never destroyed, like the jar.
    static SiteRequests* const requests = new SiteRequests(cookies::store());
    return *requests;
}

void SiteRequests::go_through(std::string_view gateway) {
    const std::lock_guard lock(gateway_mutex_);
    if (!gateway_) gateway_ = gateway;
}

base::Result<std::string> SiteRequests::fetch(std::string_view address, std::stop_token stop) {
    return as_lossy_text(fetch_bytes(address, std::move(stop)));
}

base::Result<base::Bytes> SiteRequests::fetch_bytes(std::string_view address, std::stop_token stop) {
    return send({.address = address, .stop = std::move(stop)}, "");
}

base::Result<std::string> SiteRequests::post(std::string_view address, std::string_view body,
                                             std::string_view content_type, std::string_view ticket) {
    if (http::has_control(content_type)) return base::fail("that is not a content type");
    return as_lossy_text(send({.address = address, .payload = http::Payload{content_type, body}}, ticket));
}

base::Result<base::Bytes> SiteRequests::send(http::Request request, std::string_view ticket) {
    // Rewriting drops the authority, so it is judged first.
    const auto url = http::Url::split(request.address);
    if (!url || !url->is_sound()) return base::fail(http::not_a_web_address(request.address));

    const std::string address = rewritten(request.address);
    request.address = address;
    request.before_hop = [&](std::string_view hop) { return secrets_for(hop, ticket); };
    request.after_hop = [&](std::string_view hop, const http::Response& answer) {
        keep_the_cookies(hop, answer);
    };
    auto answer = client_.send(request);
    if (!answer) return base::fail(fmt::format("{}: {}", address, answer.error().text));
    return std::move(answer->body);
}

std::string SiteRequests::rewritten(std::string_view address) const {
    const std::lock_guard lock(gateway_mutex_);
    return hosts_.on_the_site(address, gateway_ ? *gateway_ : kDefaultGateway);
}

http::Headers SiteRequests::secrets_for(std::string_view address, std::string_view ticket) const {
    http::Headers headers;
    if (!hosts_.may_carry_secrets(address)) return headers;
    if (!ticket.empty() && !http::has_control(ticket))
        headers.push_back({"Tarnel-Ticket", std::string(ticket)});
    if (auto cookies = jar_.header()) headers.push_back({"Cookie", std::move(*cookies)});
    return headers;
}

void SiteRequests::keep_the_cookies(std::string_view address, const http::Response& answer) {
    if (hosts_.may_carry_secrets(address)) jar_.keep(http::values_of(answer.headers, "set-cookie"));
}

base::Result<std::size_t> learn_from_the_site(flags::Flags& flags, std::string_view base,
                                              SiteRequests& requests) {
    const std::string address =
        fmt::format("{}/v1/settings/application?applicationName=ZADuzuzorAdorov", base);
    return flags.learn_settings(TRY(requests.fetch(address)));
}

}  // namespace client::flaghost
