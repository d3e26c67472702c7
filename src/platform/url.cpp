/*
 * Cuts a web address into views, judges whether it is plain enough to use, and builds the address
 * to request. `split` checks only the scheme, so `is_sound` has to be asked separately before the
 * pieces are relied on. The pieces point into the caller's text, which must outlive the `Url`.
 */
#include "platform/url.h"

#include <algorithm>

#include <arpa/inet.h>
#include <fmt/format.h>

#include "base/number_text.h"
#include "base/text.h"

namespace platform::http {
namespace {

bool made_of_letters_digits_and(std::string_view marks, std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [&](char c) {
        return base::is_digit(c) || base::to_lower(c) != base::to_upper(c) || marks.contains(c);
    });
}

// Escapes and international names are refused: the transfer library would turn them into some other host.
bool is_plain_host(std::string_view host) {
    if (host.starts_with('[') && host.ends_with(']')) {
        return made_of_letters_digits_and(":.", host.substr(1, host.size() - 2));
    }
    return made_of_letters_digits_and("-._", host);
}

bool is_plain_port(std::string_view port) {
    if (port.empty() || port == ":") return true;
    // The colon alone was accepted above, so `port[1]` exists here. The digit test turns away a
    // sign, as in ":+80".
    return port[0] == ':' && base::is_digit(port[1]) && base::parse_integer<std::uint16_t>(port.substr(1));
}

}  // namespace

bool has_control(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; });
}

std::string not_a_web_address(std::string_view address) {
    return fmt::format("{} is not a web address", address);
}

std::optional<Url> Url::split(std::string_view address) {
    Url url{.text = address, .secure = address.starts_with("https://")};
    if (!url.secure && !address.starts_with("http://")) return std::nullopt;

    const std::string_view after_scheme = address.substr(address.find("//") + 2);
    url.authority = after_scheme.substr(0, after_scheme.find_first_of("/?#"));
    url.rest = after_scheme.substr(url.authority.size());

    const std::size_t at = url.authority.rfind('@');
    const std::string_view server = url.authority.substr(at == address.npos ? 0 : at + 1);
    // The search for the port's colon starts at an IPv6 literal's closing bracket: `user@[::1]:80`
    // gives the host `[::1]` and the port `:80`. With no colon the host takes all of `server`, and
    // the port is empty.
    url.host = server.substr(0, server.find(':', server.starts_with('[') ? server.find(']') : 0));
    url.port = server.substr(url.host.size());
    return url;
}

bool Url::is_sound() const {
    return !has_control(text) && authority.find_first_of("\\ ") == authority.npos && is_plain_host(host) &&
           is_plain_port(port);
}

bool Url::is_loopback() const {
    const std::string name = base::to_lower(host);
    if (name == "localhost" || name.ends_with(".localhost") || name == "[::1]") return true;
    in_addr literal{};
    // `inet_pton` takes only four dotted numbers, so `127.1` is not loopback here. In host order
    // the top byte is the first number.
    return inet_pton(AF_INET, name.c_str(), &literal) == 1 && ntohl(literal.s_addr) >> 24 == 127;
}

std::string Url::for_request() const {
    std::string address = fmt::format("{}://{}{}", secure ? "https" : "http", host, port);
    for (const unsigned char byte : rest) {
        // A space becomes `%20`, while `%` itself passes, so existing escapes are not escaped
        // twice.
        if (byte > ' ' && byte < 0x7F) {
            address += static_cast<char>(byte);
        } else {
            address += fmt::format("%{:02X}", byte);
        }
    }
    return address;
}

}  // namespace platform::http
