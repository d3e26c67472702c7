#pragma once

#include "base/result.h"
#include "client/coregui/core.h"
#include "uilayout/box.h"

namespace client {

/// Starts the staged app on a tree of its own, for a screen of that size in GUI units. Prints and logs how
/// that went; the error is the text to show the player.
base::Result<Core> seed_the_app(const base::Path& executable_folder, uilayout::Pair screen,
                                Core::Clock::time_point now);

}  // namespace client
