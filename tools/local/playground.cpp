/*
 * Runs a game server beside a small web site that leads a client to it. The launcher's answer
 * points to the join script, which names the server's port and identity and carries a ticket for
 * the user. join_arguments starts a client on that path, while connect_arguments skips the site
 * and gives the server's address directly. Both announce the same identity.
 */
#include "local/playground.h"

#include <fmt/format.h>

#include "base/encoding.h"
#include "base/number_text.h"

namespace local {
namespace {

constexpr const char* kAuthenticationTicket = "local";

std::string avatar_of(std::uint64_t user_id) {
    const Outfit outfit = Outfit::of(user_id);
    return fmt::format(
        R"({{"resolvedAvatarType": "R6", "bodyColors": {{"headColorId": {0}, "torsoColorId": {1}, )"
        R"("leftArmColorId": {0}, "rightArmColorId": {0}, "leftLegColorId": {2}, "rightLegColorId": {2}}}}})",
        outfit.skin, outfit.shirt, outfit.trousers);
}

}  // namespace

// Members are initialised in the order the class declares them: the server needs the stored
// options, the announced identity needs the server, and the site comes last because its callback
// uses them all. With wrong_identity, a fresh key is announced that isn't the server's.
Playground::Playground(Options options)
    : options_(std::move(options)),
      server_(options_),
      announced_identity_(base::to_hex(
          options_.wrong_identity ? net::crypto::Identity::generate().public_key() : server_.identity())),
      site_([this](const HttpRequest& request) { return answer(request); }) {}

std::vector<std::string> Playground::join_arguments(std::uint32_t user_id) const {
    return {"--placeId",
            std::to_string(kPlaceId),
            "--userId",
            std::to_string(user_id),
            "--authenticationTicket",
            kAuthenticationTicket,
            "--base",
            base(),
            "--corescripts",
            std::to_string(options_.core_script_year)};
}

std::vector<std::string> Playground::connect_arguments() const {
    return {"--connect", server_.address(), "--identity", announced_identity_};
}

HttpResponse Playground::answer(const HttpRequest& request) const {
    // A missing or malformed id becomes 0 rather than an error.
    const auto user_id = base::parse_integer<std::uint64_t>(request.query("userId").value_or("")).value_or(0);
    if (request.path() == "/v1/settings/application") return {.body = R"({"applicationSettings": {}})"};
    if (request.path() == "/v1/avatar-fetch") return {.body = avatar_of(user_id)};

    const bool is_launcher = request.path() == "/game/placelauncher.ashx";
    // Unknown paths get 404 before the ticket is looked at, while the settings and avatars above
    // need no ticket.
    if (!is_launcher && request.path() != "/game/join.ashx") return {.status = 404};
    if (request.header("X-Tarnel-Join-Ticket") != kAuthenticationTicket) return {.status = 403};
    if (!is_launcher) return {.body = join_script(user_id)};
    return {.body = fmt::format(R"({{"status": {}, "joinScriptUrl": "{}/game/join.ashx?userId={}"}})",
                                options_.launcher_status, base(), user_id)};
}

std::string Playground::join_script(std::uint64_t user_id) const {
    return fmt::format(R"({{"MachineAddress": "127.0.0.1", "ServerPort": {0}, "ServerIdentity": "{1}", )"
                       R"("JobId": "local", "ClientTicket": "{2}", "UserName": "Player{3}", )"
                       R"("CharacterAppearance": "{4}/v1/avatar-fetch?userId={3}", "CoreScriptYear": {5}, )"
                       R"("CreatorId": {6}, "CreatorTypeEnum": "User"}})",
                       server_.port(), announced_identity_, ticket_for(user_id), user_id, base(),
                       options_.core_script_year, Companion::kUserId);
}

}  // namespace local
