#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "client/web/join_wanted.h"
#include "platform/http.h"

namespace client::join {

/// The game server that the site's join script names.
struct Server {
    /// Never empty.
    std::string machine_address;
    /// Never 0.
    std::uint16_t port = 0;
    /// Should be the 64 hexadecimal digits of the server's key.
    std::string identity;
    std::string job_id;
    std::string client_ticket;
    std::string user_name;
    std::string character_appearance;
    std::int64_t creator_id = 0;
    /// 0 when the site names none.
    std::uint16_t core_script_year = 0;
    bool creator_is_group = false;

    bool operator==(const Server&) const = default;
};

/// Talks to the site that launched the player, and to no other, with the player's ticket.
class Site {
public:
    Site(std::string ticket, std::string_view base, platform::http::Network network = {});

    /// The body of a GET, or the reason to show the player.
    base::Result<std::string> fetch(std::string_view address) { return call({.address = address}); }

    /// The same for a POST without a body.
    base::Result<std::string> post(std::string_view address) {
        return call({.address = address, .payload = platform::http::Payload()});
    }

private:
    base::Result<std::string> call(platform::http::Request request);
    base::Result<platform::http::Headers> admit(std::string_view address) const;

    std::string ticket_;
    /// The base address with exactly one closing slash.
    std::string prefix_;
    platform::http::Client client_;
};

/// Lets time pass between two questions to the place launcher.
using Pause = std::function<void(std::chrono::milliseconds)>;

/// The `Pause` of a real join: it blocks the thread.
void sleep_for(std::chrono::milliseconds time);

/// Asks the place launcher until it has a server, 40 times at most, and reads that server's join script.
base::Result<Server> find_server(Site& site, const Wanted& wanted, const Pause& pause = sleep_for);

}  // namespace client::join
