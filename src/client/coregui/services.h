#pragma once

#include "dod/dom.h"

namespace client::coregui {

/// The instances under which the core scripts go.
struct Sockets {
    dod::Id core_gui;
    dod::Id modules;
};

/// Completes the tree with the services, remotes and settings that the core scripts expect, and resets their
/// properties.
Sockets furnish(dod::dom::Dom& dom);

}  // namespace client::coregui
