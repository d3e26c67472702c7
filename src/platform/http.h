#pragma once

#include <mutex>
#include <vector>

#include "platform/http_line.h"
#include "platform/http_message.h"

namespace platform::http {

/// An HTTP and HTTPS client that keeps its connections open between requests. Any number of threads may use
/// it at once. It speaks TLS 1.2 or newer and checks the server's certificate and name.
class Client {
public:
    explicit Client(Settings settings) : settings_(std::move(settings)) {}

    /// Sends a request, follows up to five redirects, and blocks until the last answer is whole.
    base::Result<Response, Error> send(const Request& request);

private:
    base::Result<Answer, Error> exchange(const Hop& hop);
    Line take_line();

    const Settings settings_;
    std::mutex mutex_;
    std::vector<Line> idle_;
};

}  // namespace platform::http
