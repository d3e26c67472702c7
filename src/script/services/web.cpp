/*
 * Gates a script's web call in two ways: by who is calling, and by refusing control characters in
 * the text it sends.
 */
#include "script/services/web.h"

#include <algorithm>

#include <fmt/format.h>

namespace script::bridge {
namespace {

bool has_control_character(std::string_view text) {
    // Bytes are compared unsigned, so UTF-8 bytes from 0x80 up pass; as signed chars they would be
    // negative and fall below the space.
    return std::ranges::any_of(text, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; });
}

}  // namespace

Outcome<> require_site_access(Context context, const Handle& self, std::string_view owner,
                              std::string_view member) {
    // A failed handle check returns here, before the client check runs.
    TRY(self.require(member));
    return require_client_code(context, owner, member);
}

host::Answer<void> check_address(std::string_view url) {
    if (has_control_character(url)) return fail(fmt::format("{} is not a web address", url));
    return {};
}

host::Answer<void> check_content_type(std::string_view content_type) {
    if (has_control_character(content_type)) return fail("that is not a content type");
    return {};
}

}  // namespace script::bridge
