#pragma once

#include <string_view>

#include "dod/name.h"
#include "script/binding/context.h"

namespace script::bridge {

/// Calls, with the text, the functions now bound to a key of the storage service of that class, oldest first.
/// For native functions only: a watcher's error unwinds into the calling script, and the rest are not called.
void tell_watchers(Context context, dod::Name service, std::string_view key, std::string_view text);

}  // namespace script::bridge
