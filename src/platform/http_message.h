#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/result.h"

namespace platform::http {

/// One header line.
struct Header {
    std::string name;
    std::string value;
};

/// Header lines in the order in which they travel.
using Headers = std::vector<Header>;

/// The values of the headers of that name, whatever its case.
std::vector<std::string_view> values_of(const Headers& headers, std::string_view name);

/// An answer with a status below 400.
struct Response {
    int status = 0;
    Headers headers;
    /// With any content encoding undone.
    base::Bytes body;
};

/// What a POST carries.
struct Payload {
    /// Without one, no "Content-Type" is sent.
    std::optional<std::string_view> content_type;
    std::string_view body;
};

/// A GET, or with a payload a POST. Its views must last until it has been sent.
struct Request {
    std::string_view address;
    std::optional<Payload> payload;
    /// Asked before anything is sent to an address, the first or a redirect's: its headers, or a refusal.
    std::function<base::Result<Headers>(std::string_view address)> before_hop;
    /// Shown each answer below 400, redirects included, with the address that gave it.
    std::function<void(std::string_view address, const Response&)> after_hop;
    /// Lets another thread end the request at once.
    std::stop_token stop;
};

/// Why a request has no answer.
struct Error {
    /// Where it went wrong.
    enum class Kind {
        Refused,    ///< `before_hop` said no, or an address or a header is not fit to be sent.
        Transport,  ///< No answer came, or redirects had no end.
        Status,     ///< The status is 400 or more.
        Body,       ///< The answer began, but its body did not arrive whole.
        TooLarge,   ///< The body is over the limit.
    };

    Kind kind;
    std::string text;

    /// A refusal's own text; for the other kinds the address, ": " and the text.
    std::string about(std::string_view address) const;
};

/// How a client reaches the web. The defaults are the real world; the rest stands a local server in for it.
struct Network {
    /// Certificates in PEM form that are trusted in place of the system's.
    std::string trusted_certificates;
    /// A "host:port" that takes every connection, whatever host its address names.
    std::string route;
};

/// What all requests of a client have in common.
struct Settings {
    std::string user_agent;
    /// For a whole request, with its redirects.
    std::chrono::milliseconds time_limit;
    /// In bytes, counted while the body is read and decoded.
    std::size_t body_limit;
    Network network;
};

}  // namespace platform::http
