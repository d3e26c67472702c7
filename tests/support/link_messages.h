#pragma once

#include <algorithm>
#include <string_view>
#include <thread>
#include <vector>

#include "client/link/link.h"

namespace support {

using Messages = std::vector<client::connection::FromServer>;

/// Takes a link's messages until one of that kind is among them, for a minute at most.
inline Messages messages_until(client::connection::Link& link, std::string_view kind) {
    Messages taken;
    const auto deadline = net::Clock::now() + std::chrono::minutes(1);
    while (!std::ranges::count(taken, kind, client::connection::name_of) && net::Clock::now() < deadline) {
        std::ranges::move(link.take_messages(), std::back_inserter(taken));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return taken;
}

/// The kind of each message.
inline std::vector<std::string_view> names_of(const Messages& messages) {
    std::vector<std::string_view> names(messages.size());
    std::ranges::transform(messages, names.begin(), client::connection::name_of);
    return names;
}

}  // namespace support
