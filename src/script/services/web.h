#pragma once

#include <string_view>

#include "script/bridge/handle.h"
#include "script/host/host.h"

/// What the methods that reach the web have in common.
namespace script::bridge {

/// The gate of a method that calls the site as the player: the member's level, and then the client's own
/// code. `owner` is the class that the method belongs to.
Outcome<> require_site_access(Context context, const Handle& self, std::string_view owner,
                              std::string_view member);

/// Refuses an address with a control character, through which a script could add headers or a second request.
host::Answer<void> check_address(std::string_view url);

/// The same for a content type.
host::Answer<void> check_content_type(std::string_view content_type);

}  // namespace script::bridge
