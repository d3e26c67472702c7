#pragma once

#include "script/binding/tags.h"
#include "script/core/signals.h"

namespace script::signal {

/// One event of one instance, as scripts hold it.
struct Signal {
    static constexpr Tag kTag = Tag::Signal;
    dod::Id instance;
    dod::Name event;
};

/// One handler of a signal, as scripts hold it.
struct Connection {
    static constexpr Tag kTag = Tag::Connection;
    Signal signal;
    ConnectionId handler;
};

/// Teaches a state that has a runtime both types.
void define_signal_types(Context context);

}  // namespace script::signal
