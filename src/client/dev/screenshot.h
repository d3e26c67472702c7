#pragma once

#include <optional>

#include "base/files.h"
#include "client/startup/launch.h"

namespace client {

/// Draws a place, or else the demo scene, into `picture` without a window, after a rehearsal of its scripts.
/// Reads "--no-shadows", "--no-outlines", "--no-effects" and "--whole", which frames all of the place
/// instead of its spawn. Answers the exit code: 0 once the picture is written, else 1.
int screenshot(const Launch& launch, const std::optional<base::Path>& place, const base::Path& picture);

}  // namespace client
