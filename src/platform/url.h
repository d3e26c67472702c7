#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::http {

/// Whether the text holds an ASCII control character, which could cut an address or forge a header.
bool has_control(std::string_view text);

/// Why an address was turned away: the address and " is not a web address".
std::string not_a_web_address(std::string_view address);

/// A web address, cut into views of its text. The client connects by these very pieces, so the host that a
/// caller tests is the host that is reached.
struct Url {
    /// The whole address.
    std::string_view text;
    /// Whether the scheme is HTTPS.
    bool secure = false;
    /// Any user name, the host and any port.
    std::string_view authority;
    /// An IPv6 literal keeps its brackets.
    std::string_view host;
    /// With its colon; empty when there is none.
    std::string_view port;
    /// The path, the query and the fragment.
    std::string_view rest;

    /// Cuts any text that begins with "https://" or "http://", in lower case.
    static std::optional<Url> split(std::string_view address);

    /// Whether a request may go here: no control character, and an authority that can be read in one way
    /// only.
    bool is_sound() const;

    /// Whether the host is this machine by its very spelling.
    bool is_loopback() const;

    /// The address to request: without the user name, and with blanks and non-ASCII bytes escaped.
    std::string for_request() const;
};

}  // namespace platform::http
