#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>

#include "base/channel.h"
#include "base/result.h"
#include "dod/dom.h"

namespace client::connection {

/// Fetches the other players' body colours on a thread of its own, so that no frame waits for the site.
class Appearances {
public:
    /// Answers the body at an address, or gives up when asked to stop. Called on that thread.
    using Fetch = std::function<base::Result<std::string>(std::string_view address, std::stop_token stop)>;

    /// A `Fetch` that asks the site, and no other host.
    static base::Result<std::string> from_the_site(std::string_view address, std::stop_token stop);

    explicit Appearances(Fetch fetch = from_the_site);
    ~Appearances() { orders_.close(); }

    /// Asks for the colours of a player's new character. It keeps its own when too many orders wait.
    void order(const dod::dom::Dom& dom, dod::Id player, dod::Id character);

    /// Paints the characters whose colours have come.
    void deliver(dod::dom::Dom& dom);

private:
    /// A character with its appearance: the address on the way out, the site's answer on the way back.
    struct Slip {
        dod::Id character;
        std::string appearance;
    };

    void serve(const Fetch& fetch, const std::stop_token& stop);

    base::Channel<Slip> orders_{1024};
    base::Channel<Slip> answers_;
    std::jthread thread_;
};

}  // namespace client::connection
