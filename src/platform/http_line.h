#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "platform/http_message.h"
#include "platform/url.h"

namespace platform::http {

/// One request to one address, with no redirect followed.
struct Hop {
    Url url;
    Headers headers;
    std::optional<Payload> payload;
    std::chrono::steady_clock::time_point deadline;
    std::stop_token stop;
};

/// What came back from a hop.
struct Answer {
    Response response;
    /// The absolute address that a redirect names; else empty.
    std::string redirect;
};

/// Makes one hop at a time, and keeps its connections and TLS state for the next.
class Line {
public:
    Line();

    /// Sends the request and waits for the whole answer.
    base::Result<Answer, Error> exchange(const Hop& hop, const Settings& settings);

private:
    std::unique_ptr<void, void (*)(void*)> multi_;
};

}  // namespace platform::http
