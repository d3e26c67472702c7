#pragma once

#include <span>
#include <string>

#include "base/files.h"

namespace client {

/// Compiles and plants the staged app without a window and, with "--run", runs it for four seconds of script
/// time. Answers the exit code, which is 0 whenever there is an app: what went wrong is in the printed text.
int app_test(const base::Path& executable_folder, std::span<const std::string> arguments);

}  // namespace client
