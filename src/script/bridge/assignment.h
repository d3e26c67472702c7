#pragma once

#include "script/bridge/handle.h"

namespace script::bridge {

/// The `__newindex` of instances: checks, converts, stores and announces. A failure changes nothing.
Outcome<> assign(Context context, const Handle& self, const Key& key, Value value);

}  // namespace script::bridge
