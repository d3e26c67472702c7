#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "local/tls.h"
#include "net/tcp.h"

namespace local {

/// Header names and values, in the order in which they travel.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// What a client sent.
struct HttpRequest {
    std::string method;
    /// The path and the query, still escaped.
    std::string target;
    HttpHeaders headers;
    std::string body;

    /// The value of the first header of that name, whatever its case.
    std::optional<std::string> header(std::string_view name) const;

    /// The target without its query.
    std::string_view path() const;

    /// The value of a key in the query, still escaped.
    std::optional<std::string> query(std::string_view key) const;
};

/// What the server answers.
struct HttpResponse {
    int status = 200;
    std::string body;
    HttpHeaders headers;
    /// Announces a longer body than there is and hangs up, like a server that dies half way.
    bool cut_short = false;

    /// A redirect to `address`.
    static HttpResponse redirect(std::string address, int status = 302);
};

/// A small HTTP/1.1 server on a free port of the loopback address, for as long as it lives.
class HttpServer {
public:
    /// Called on each connection's own thread.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// With a certificate it speaks HTTPS.
    explicit HttpServer(Handler handler, std::optional<Certificate> certificate = std::nullopt);

    /// "127.0.0.1:" and the port.
    const std::string& address() const { return address_; }

    /// The scheme and the address, without a closing slash.
    std::string base() const { return (certificate_ ? "https://" : "http://") + address_; }

    /// How many connections it has accepted.
    std::size_t connections() const { return connections_; }

private:
    void accept_clients(std::stop_token stop);
    void serve(std::unique_ptr<net::Stream> stream, std::stop_token stop) const;

    const Handler handler_;
    const std::optional<Certificate> certificate_;
    net::tcp::TcpListener listener_;
    const std::string address_;
    std::atomic<std::size_t> connections_ = 0;
    std::jthread thread_;
};

}  // namespace local
