/*
 * Finds header values by name and puts an error into words.
 */
#include "platform/http_message.h"

#include <fmt/format.h>

#include "base/text.h"

namespace platform::http {

// Repeated headers each give a value, in their order. The views point into `headers` and must not
// outlive it.
std::vector<std::string_view> values_of(const Headers& headers, std::string_view name) {
    std::vector<std::string_view> values;
    for (const Header& header : headers) {
        if (base::equal_ignoring_case(header.name, name)) values.push_back(header.value);
    }
    return values;
}

std::string Error::about(std::string_view address) const {
    return kind == Kind::Refused ? text : fmt::format("{}: {}", address, text);
}

}  // namespace platform::http
