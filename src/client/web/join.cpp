/*
 * Turns the launch arguments into the game server to connect to. `find_server` posts to the place
 * launcher until it reports a server, takes the join script's address from that reply, fetches the
 * script and reads the server out of it. Both requests go through `Site::call`, which has `admit`
 * approve each address and supply the ticket header. A failure at any step ends the search with a
 * text for the player; only the waiting and loading states are asked about again.
 */
#include "client/web/join.h"

#include <thread>
#include <utility>

#include <fmt/format.h>

#include "base/text.h"
#include "base/utf8.h"
#include "client/web/join_fields.h"

namespace client::join {
namespace {

namespace http = platform::http;

// With a pause after each unfinished answer, 40 attempts wait 30 seconds in all, plus the time of
// the requests.
constexpr int kAttempts = 40;
constexpr std::chrono::milliseconds kPause{750};

constexpr std::int64_t kWaiting = 0;
constexpr std::int64_t kLoading = 1;
constexpr std::int64_t kReady = 2;
constexpr std::int64_t kFailed = 4;

std::string_view refusal_for(std::int64_t status) {
    switch (status) {
        case 3: return "that place is turned off";
        case kFailed: return "the website could not start a server";
        case 5: return "that game has ended";
        case 6: return "every server is full";
        case 10: return "you left the game";
        case 11: return "you are not allowed in that place";
        default: return "the website would not let you in";
    }
}

std::string launcher_address(const Wanted& wanted) {
    // Used as it was given, but `admit` still refuses it when it lies outside the launch site.
    if (!wanted.join_script_url.empty()) return wanted.join_script_url;
    return fmt::format("{}/game/placelauncher.ashx?placeId={}&userId={}", wanted.base, wanted.place_id,
                       wanted.user_id);
}

base::Result<Fields> await_server(Site& site, std::string_view launcher, const Pause& pause) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Fields reply(TRY(site.post(launcher)));
        // A reply without a readable status counts as a failure, so a web page sent in place of
        // JSON ends the search at once.
        const std::int64_t status = reply.number("status").value_or(kFailed);
        if (status == kReady) return reply;
        if (status != kWaiting && status != kLoading) return base::fail(std::string(refusal_for(status)));
        pause(kPause);
    }
    return base::fail("the server took too long to come up");
}

base::Result<Server> read_join_script(const Fields& script) {
    const auto text = [&](std::string_view key) { return script.field(key).value_or(""); };
    const auto u16_or_zero = [&](std::string_view key) {
        const std::int64_t number = script.number(key).value_or(0);
        // Out of range becomes 0 instead of wrapping: 70000 would otherwise turn into port 4464. A
        // port of 0 is refused below, while a year of 0 means none was named.
        return static_cast<std::uint16_t>(std::in_range<std::uint16_t>(number) ? number : 0);
    };
    Server server{
        .machine_address = text("MachineAddress"),
        .port = u16_or_zero("ServerPort"),
        .identity = text("ServerIdentity"),
        .job_id = text("JobId"),
        .client_ticket = text("ClientTicket"),
        .user_name = text("UserName"),
        .character_appearance = text("CharacterAppearance"),
        .creator_id = script.number("CreatorId").value_or(0),
        .core_script_year = u16_or_zero("CoreScriptYear"),
        .creator_is_group = base::equal_ignoring_case(text("CreatorTypeEnum"), "group"),
    };
    // Only the address and the port are required. The other fields may be empty or 0, and it is
    // for the caller to judge them.
    if (server.machine_address.empty() || http::has_control(server.machine_address) || server.port == 0) {
        return base::fail("the join script had no server in it");
    }
    return server;
}

}  // namespace

// All closing slashes of the base are cut and one is put back. `admit` relies on that slash: it
// ends the host name, so a longer host that merely begins with the same letters does not match. An
// empty base gives just "/", because `npos` + 1 wraps to 0.
Site::Site(std::string ticket, std::string_view base, http::Network network)
    : ticket_(std::move(ticket)),
      prefix_(fmt::format("{}/", base.substr(0, base.find_last_not_of('/') + 1))),
      client_({.user_agent = "TarnelPlayerBeta",
               .time_limit = std::chrono::seconds(30),
               .body_limit = 10 << 20,
               .network = std::move(network)}) {}

base::Result<std::string> Site::call(http::Request request) {
    // The ticket is added only by this hook, never to the request itself, so no hop gets it before
    // its own address was checked. The hook holds `this`, which is fine because `send` returns its
    // answer before `call` ends.
    request.before_hop = [this](std::string_view address) { return admit(address); };
    const auto answer = client_.send(request);
    if (!answer) return base::fail(answer.error().about(request.address));
    const std::string_view body = base::as_text(answer->body);
    if (!base::utf8::is_valid(body))
        return base::fail(fmt::format("{}: the body is not utf-8", request.address));
    return std::string(body);
}

// Redirects come through here too: the join script holds the key by which the game server is trusted.
base::Result<http::Headers> Site::admit(std::string_view address) const {
    // A redirect that leaves the site fails the whole request; it is not followed without the
    // ticket.
    if (!address.starts_with(prefix_)) return base::fail("the join URL is not on the launch site");
    const auto url = http::Url::split(address);
    if (!url || !url->is_sound() || address.contains(' '))
        return base::fail(http::not_a_web_address(address));
    // A line break in the ticket would end its header and start another.
    if (http::has_control(ticket_)) return base::fail("the join ticket is not valid");
    return http::Headers{{"X-Tarnel-Join-Ticket", ticket_}};
}

void sleep_for(std::chrono::milliseconds time) {
    std::this_thread::sleep_for(time);
}

base::Result<Server> find_server(Site& site, const Wanted& wanted, const Pause& pause) {
    // The launcher's reply carries only the address of the join script, so the server takes a
    // second request.
    const auto script = TRY(await_server(site, launcher_address(wanted), pause)).field("joinScriptUrl");
    if (!script) return base::fail("the website said join but gave no join script");
    return read_join_script(Fields(TRY(site.fetch(*script))));
}

}  // namespace client::join
