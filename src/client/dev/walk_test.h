#pragma once

#include "base/files.h"
#include "client/startup/launch.h"

namespace client {

/// Walks a stock character over a slab, without a window or a server, reports how that went and writes six
/// moments of the walk side by side into `picture`. Among the arguments, "front" looks at the walker's face
/// and "noshadow" leaves the shadows out. Answers the exit code: 0 once the picture is written, else 1.
int walk_test(const Launch& launch, const base::Path& picture);

}  // namespace client
